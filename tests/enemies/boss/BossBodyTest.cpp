// The robot boss from its real template on a stage with the player: its poses and clips,
// its hit points under the player's shots, the damage lights and smoke, its hit points from
// the enemy table, and the side it faces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "enemies/boss/EnemyBossUnitHandle.h"
#include "enemies/boss/RobotBossProperty.h"
#include "engine/physics/BoxCollider.h"
#include "tests/data/TempContent.h"
#include "tests/enemies/ai/InfantryFixture.h"

namespace {

using engine::LogLevel;
using Pose = AnimationBossRobot::BossRobotAnimationState;

// Each test calls Stage itself, once it has prepared what the scene must find at its start, such
// as a log capture or the character's level. The three pointers at the end of the class are null
// until then.
class BossBodyTest : public enemy_test::InfantryTest {
 protected:
  // The options reach the world before any scene loads, so a derived fixture can put other content
  // under the same stage.
  explicit BossBodyTest(engine::testing::TestWorldOptions options = enemy_test::Options()) : InfantryTest(options) {}
  void Stage() {
    ASSERT_TRUE(LoadScene("BossStage.scene.json"));
    w.Step();
    brain = On<EnemyBossUnitHandle>("BOSS");
    // The body alone: the brain draws none of its attacks.
    if (brain) {
      // The step above may already have built an attack, so emptying the numbers alone would leave
      // it running. The script is dropped too and started anew with nothing to draw.
      brain->RandomNumbers.clear();
      brain->ClearScript();
      brain->StartScript();
    }
    property = On<RobotBossProperty>("BOSS");
    body = On<AnimationBossRobot>("BossBody");
    // The null check above lets a missing brain fail here as an assertion instead of crashing on
    // its calls.
    ASSERT_TRUE(brain && property && body);
  }
  // Which of the three lights and two smokes are on.
  std::string Effects() {
    // One character per effect, lights first: "LLL--" is three lights on and both smokes off.
    std::string on;
    for (int i = 0; i < 3; ++i) on += Any("DamageLight" + std::to_string(i))->activeSelf() ? "L" : "-";
    for (int i = 0; i < 2; ++i) on += Any("DamageSmoke" + std::to_string(i))->activeSelf() ? "S" : "-";
    return on;
  }

  EnemyBossUnitHandle* brain = nullptr;
  RobotBossProperty* property = nullptr;
  AnimationBossRobot* body = nullptr;
};

TEST_F(BossBodyTest, EveryPoseWithAClipFindsItsOwnClipInTheBody) {
  // Opened before Stage so that errors logged while the scene loads count in the check at the end.
  engine::LogCapture log;
  Stage();
  struct Case {
    Pose pose;
    const char* clip;
    bool loops;
  };
  // The laser and paralysis poses come in threes: UP and DOWN play once, and MIDDLE loops so that
  // it can be held for any time. The paralysis clips are numbered against that order, with UP on
  // Paralysis03 and DOWN on Paralysis01.
  const std::vector<Case> cases{{Pose::WALK_FORWARD, "Walk", true},
                                {Pose::WALK_BACKWARD, "BackWalk", true},
                                {Pose::IDLE, "Idle", true},
                                {Pose::JUMPUP, "Jump01", false},
                                {Pose::JUMPDOWN, "Jump02", false},
                                {Pose::LASER_UP, "Attack02_1", false},
                                {Pose::LASER_MIDDLE, "Attack02_2", true},
                                {Pose::LASER_DOWN, "Attack02_3", false},
                                {Pose::PARALYSIS_UP, "Paralysis03", false},
                                {Pose::PARALYSIS_MIDDLE, "Paralysis02", true},
                                {Pose::PARALYSIS_DOWN, "Paralysis01", false},
                                {Pose::MISSILE, "Attack01", false},
                                {Pose::GET_UP, "Get_up", false},
                                {Pose::STAND, "Stand", true},
                                {Pose::STAND_FIRE, "Stand_Fire", true},
                                {Pose::SIT_FIRE, "Attack03", true},
                                {Pose::GET_DOWN, "Get_down", false}};
  for (const Case& c : cases) {
    const AnimationBase::AnimationPro* entry = body->BossEntry(c.pose);
    ASSERT_NE(entry, nullptr) << c.clip;
    EXPECT_EQ(entry->name, c.clip);
    EXPECT_EQ(entry->mode, c.loops ? engine::WrapMode::Loop : engine::WrapMode::Once) << c.clip;
    // The entry gives only a name and a mode; a length above 0 shows that a clip stands behind the
    // name.
    EXPECT_GT(body->ClipLength(c.pose), 0.0f) << c.clip;
  }
  // These poses must give a null entry, not a neighbour's clip; the next test sets one of them,
  // FIRE.
  for (Pose none : {Pose::NOANIMATION, Pose::FIRE, Pose::DEAD1, Pose::DEAD2, Pose::WALK, Pose::COUNT})
    EXPECT_EQ(body->BossEntry(none), nullptr);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
}

TEST_F(BossBodyTest, APosePlaysItsClipAtOnceOrCrossFadesAndAPoseWithoutAClipStillCounts) {
  Stage();
  engine::Animation* anim = body->animation();
  // Captured only after Stage, because the checks below compare the whole list of lines and the
  // stage's own would spoil them.
  engine::LogCapture log;
  body->SetBossState(Pose::GET_UP);
  // No "CROSSFADE" line follows the pose's name, which marks the direct way: one frame later the
  // clip has its full weight.
  EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"GET_UP"});
  w.Step();
  EXPECT_TRUE(anim->IsPlaying("Get_up"));
  EXPECT_FLOAT_EQ(anim->GetState("Get_up")->weight(), 1.0f);

  log.Clear();
  body->SetBossState(Pose::IDLE);
  EXPECT_EQ(log.Texts(LogLevel::Info), (std::vector<std::string>{"IDLE", "CROSSFADE"}));
  // 0.15 s of 0.3 s gives a weight near 0.5, and the bounds leave room for a few frames either
  // way. The next 0.2 s bring the total to 0.35 s, past the end of the fade.
  w.StepSeconds(0.15f);
  const float fading = anim->GetState("Idle")->weight();
  EXPECT_GT(fading, 0.3f);
  EXPECT_LT(fading, 0.7f);  // half way through its 0.3 s fade
  w.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(anim->GetState("Idle")->weight(), 1.0f);

  log.Clear();
  // FIRE has no clip, so the state and the log change while Idle plays on.
  body->SetBossState(Pose::FIRE);
  EXPECT_EQ(body->BossState(), Pose::FIRE);
  EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"FIRE"});
  w.Step();
  EXPECT_TRUE(anim->IsPlaying("Idle"));
}

TEST_F(BossBodyTest, PlayerShotsTakeTheBossHitPointsUntilItIsDead) {
  Stage();
  auto* hero = On<PlayerContral>("Hero");
  const int full = property->CurrentHP;
  hero->SetFireOrient(enemy_test::Orient::FIRE_RIGHT);
  w.StepSeconds(0.3f);
  EXPECT_LT(property->CurrentHP, full) << "the hit box is where the player's shots reach";
  EXPECT_FALSE(property->IsDead());

  // With 1 hit point left the next shot is enough. The hero is never told to stop firing, so the
  // last second also sends shots at a dead boss.
  property->CurrentHP = 1;
  w.StepSeconds(1.0f);
  EXPECT_TRUE(property->IsDead());
  const int dead = property->CurrentHP;
  w.StepSeconds(1.0f);
  EXPECT_EQ(property->CurrentHP, dead) << "a boss below 0 takes no more hits";
}

TEST_F(BossBodyTest, DamageLightsComeOnBelowFortyPercentAndSmokeBelowTwenty) {
  Stage();
  // Enabling the property switches the effects off a quarter second later. Waiting 0.3 s gets past
  // that, so it cannot put out what the cases turn on.
  w.StepSeconds(0.3f);
  property->MaxHP = 1000;
  // Out of 1000 the marks are 400 and 200. Exactly 400 still lights nothing, so the comparison is
  // strict. The cases must run downward, because an effect that is on would show in every later
  // case.
  const std::vector<std::pair<int, std::string>> cases{{1000, "-----"}, {400, "-----"}, {399, "LLL--"}, {199, "LLLSS"}};
  for (const auto& [hp, effects] : cases) {
    property->CurrentHP = hp;
    w.Step();
    EXPECT_EQ(Effects(), effects) << hp;
  }
  // Once on they stay on, whatever the hit points do.
  property->CurrentHP = 1000;
  w.Step();
  EXPECT_EQ(Effects(), "LLLSS");
}

TEST_F(BossBodyTest, ABossKilledInOneBlowShowsNoDamageWhileItsHitBoxIsOn) {
  Stage();
  w.StepSeconds(0.3f);
  property->MaxHP = 1000;
  // 0 is below both marks, yet nothing may show while the hit box is enabled. Three frames are
  // given where one is enough for a living boss.
  property->CurrentHP = 0;
  w.Step(3);
  EXPECT_EQ(Effects(), "-----");
  // The hit points stay at 0; switching the hit box off is the only change, and it brings on both
  // groups within a frame.
  property->boxCollider->SetEnabled(false);
  w.Step();
  EXPECT_EQ(Effects(), "LLLSS");
}

TEST_F(BossBodyTest, EnablingSwitchesTheEffectsOffAQuarterSecondLaterAndSkipsEmptyLists) {
  Stage();
  w.StepSeconds(0.3f);
  // A tenth of the maximum is below both marks, whatever maximum the table gave.
  property->CurrentHP = property->MaxHP / 10;
  w.Step();
  ASSERT_EQ(Effects(), "LLLSS");
  // Back to full first, so that low hit points cannot light the effects again after the
  // switch-off.
  property->CurrentHP = property->MaxHP;
  property->SetEnabled(false);
  property->SetEnabled(true);
  // 0.2 s is short of the quarter second and the effects are still on; 0.1 s more passes it.
  w.StepSeconds(0.2f);
  EXPECT_EQ(Effects(), "LLLSS");
  w.StepSeconds(0.1f);
  EXPECT_EQ(Effects(), "-----");

  // The template leaves its first list empty; an empty light list is skipped the same way.
  EXPECT_TRUE(property->Particals.empty());
  // Only the property's list is emptied. The light objects stay in the scene, so Effects still
  // finds them, now off, while the smoke list after it works as before.
  property->ParticalsLight.clear();
  property->CurrentHP = property->MaxHP / 10;
  w.Step();
  EXPECT_EQ(Effects(), "---SS");
}

TEST_F(BossBodyTest, TheBossFacesLeftWhicheverSideOfItThePlayerIsOn) {
  Stage();
  engine::Transform& look = Any("BossBody")->transform();
  // Kept as the reference: after each move of the hero the body's direction is compared with it,
  // so even a small turn shows.
  const glm::vec3 forward = look.forward();
  EXPECT_LT(forward.x, -0.8f) << "the body looks toward the player's side";
  EXPECT_EQ(brain->CurrentOrient(), EnemyBossUnitHandle::Orient::Left);
  for (float x : {-6.0f, 14.0f, 20.0f, 2.0f}) {
    Teleport("Hero", {x, 0.0f, 0.0f});
    // Ten frames give the boss time to turn, if it were going to.
    w.Step(10);
    EXPECT_EQ(brain->CurrentOrient(), EnemyBossUnitHandle::Orient::Left) << x;
    EXPECT_NEAR(glm::length(look.forward() - forward), 0.0f, 1e-4f) << x;
  }
}

// The boss's hit points come from its row of the enemy table at the chosen character's level.
TEST_F(BossBodyTest, HitPointsComeFromTheEnemyTableAtTheCharacterLevelAndAMissingLevelKeepsThem) {
  const NumericalData::EnemyData* row = DataCenter::Conf().GetEnemyInfo(EnemyBossUnitHandle::kBossEnemyId);
  ASSERT_TRUE(row);
  // Level 1 reads Hp[0] and level 30 reads Hp[29], so 0 and 31 fall just outside the list.
  ASSERT_EQ(row->Hp.size(), 30u);  // one per character level
  struct Case {
    int level;
    int hp;
    bool refused;
  };
  for (const Case& c :
       {Case{1, row->Hp[0], false}, Case{30, row->Hp[29], false}, Case{31, 100, true}, Case{0, 100, true}}) {
    DataCenter::Save().SetCharacterLv(DataCenter::State().GetCurrentCharactor(), c.level);
    // A new boss for each case: a refused level must show the 100 it was created with, not the
    // value of the case before.
    auto* p = w.Create("Probe BOSS")->AddComponent<RobotBossProperty>();
    auto* b = p->gameObject().AddComponent<EnemyBossUnitHandle>();
    engine::LogCapture log;
    b->SetBossLevel();
    EXPECT_EQ(p->MaxHP, c.hp) << c.level;
    EXPECT_EQ(p->CurrentHP, c.hp) << c.level;
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), c.refused ? 1u : 0u) << c.level;
  }
  // And the stage's boss took them at its start.
  DataCenter::Save().SetCharacterLv(DataCenter::State().GetCurrentCharactor(), 2);
  // The level is saved before the scene loads, because the boss reads it at its start; level 2
  // gives Hp[1].
  Stage();
  EXPECT_EQ(property->MaxHP, row->Hp[1]);
  EXPECT_EQ(property->CurrentHP, row->Hp[1]);
}

// A package whose enemy table lacks the boss's row; it is written before the world starts.
struct EnemyTableWithoutBoss {
  EnemyTableWithoutBoss() {
    // The only row has id 1, while the boss looks for 2016.
    content.Table("Numerical_ enemy", std::vector<NumericalData::EnemyData>{{1, {1}, {1}, {1}, {60}, {1}, {1}, {1}}});
  }
  TempContent content;
};

// The order of the bases matters: they are constructed left to right, so the content exists before
// the constructor of BossBodyTest needs its path.
class BossWithoutItsRowTest : private EnemyTableWithoutBoss, public BossBodyTest {
 protected:
  // Static because it runs before the BossBodyTest base is constructed.
  static engine::testing::TestWorldOptions WithoutBossRow(const TempContent& content) {
    auto o = enemy_test::Options();
    std::vector<std::filesystem::path> roots{engine::testing::TestWorld::FixturesDir()};
    roots.insert(roots.end(), o.extraContentRoots->begin(), o.extraContentRoots->end());
    // The temporary folder becomes the main root, so its enemy table is the one read. The fixtures
    // folder moves to the extra roots, ahead of those already there, so the stage can still be
    // loaded.
    o.contentRoot = content.root;
    o.extraContentRoots = roots;
    return o;
  }
  BossWithoutItsRowTest() : BossBodyTest(WithoutBossRow(content)) {}
};

TEST_F(BossWithoutItsRowTest, TheBossKeepsItsHitPointsAndSaysWhy) {
  // Opened before Stage, since the boss reports the missing row while it starts.
  engine::LogCapture log;
  Stage();
  EXPECT_EQ(property->MaxHP, 100);
  EXPECT_EQ(property->CurrentHP, 100);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no boss hit points (row 2016)"));
}

}  // namespace
