// Robots in a level scene with real physics, from the game's own templates and AI tables:
// the walker sleeps until the player comes near, walks in on its table script, stands and
// fires its pod; a robot shot to pieces reports one kill; the crawler runs in, jumps the
// step in its way and blows itself up next to the player.
#include <memory>
#include <set>

#include "data/DataCenter.h"
#include "soldier/projectiles/Bomb.h"
#include "soldier/weapons/BulletSystem.h"
#include "tests/enemies/robots/RobotFixture.h"

namespace enemy_test {
namespace {

using AnimState = AnimationBase::AnimationState;

// The walker stands at x 30 and the step at x 22; the proxies wake within 12 units.
class RobotSceneTest : public RobotTest {
 protected:
  void SetUp() override {
    log = std::make_unique<engine::LogCapture>();
    Load("RobotYard.scene.json");
    w.StepSeconds(1.2f);
    walker = Any("Walker");
  }

  // What the level code writes into a robot from the enemy tables (kind 7, level L).
  void ApplyTable(engine::GameObject* robot, int level) {
    const auto* row = DataCenter::Conf().GetEnemyInfo(7);
    ASSERT_NE(row, nullptr);
    auto* weapon = robot->GetComponent<RobotContral>()->bulletEmitter.get();
    weapon->circle = 60.0f / row->BulletSpeed[level];
    weapon->DamageUp = row->AttackUp[level];
    weapon->DamageDown = row->AttackDown[level];
    weapon->BulletSpeed = row->FlySpeed[level];
  }

  // Steps frame by frame; every rocket that appears is kept with its damage.
  void StepCollectingRockets(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f);
    for (int i = 0; i < frames; ++i) {
      w.Step();
      for (auto& go : w->objects())
        if (go->alive() && go->name() == "Rocket(Clone)" && seen.insert(go->GetInstanceID()).second)
          rockets.push_back({engine::Time::frameCount(), go->GetComponent<Bomb>()->hurtHp});
    }
  }

  struct Rocket {
    int at;
    float hurtHp;
  };
  std::unique_ptr<engine::LogCapture> log;  // from the scene's start
  engine::GameObject* walker = nullptr;
  std::set<uint64_t> seen;
  std::vector<Rocket> rockets;
};

TEST_F(RobotSceneTest, TheWalkerWakesWalksInOnItsWalkRowAndFiresItsPodWithTableDamage) {
  EXPECT_FALSE(walker->activeSelf());
  constexpr int kLevel = 2;
  ApplyTable(walker, kLevel);
  Teleport("Hero", {19.0f, 0.0f, 0.0f});
  w.Step(2);
  ASSERT_TRUE(walker->activeSelf());
  EXPECT_EQ(log->Count("AIActionDown.WALK"), 1);

  // A robot's WALK runs: forward clip, facing and moving left at its run speed.
  auto* contral = walker->GetComponent<RobotContral>();
  const float x0 = X(walker);
  w.StepSeconds(1.0f);
  EXPECT_EQ(contral->CurrentState, State::RUN);
  EXPECT_EQ(contral->animationPlayer->StateDown(), AnimState::RUN_FORWARD);
  EXPECT_TRUE(contral->animationPlayer->IsPlaying(AnimState::RUN_FORWARD));
  EXPECT_EQ(contral->GetOrient(), Orient::LEFT);
  EXPECT_NEAR(x0 - X(walker), contral->Velocity.x, 0.15f);

  // The row's DISTANCE 8 stops it; the firing row keeps it standing while the pod fires.
  auto* ai = walker->GetComponent<AIRobot>();
  for (int i = 0; i < 600 && ai->currentObjectEvent && ai->currentObjectEvent->actionDown == Down::WALK; ++i) w.Step();
  EXPECT_NEAR(glm::distance(ai->target->position(), ai->EyeTransform->position()), 8.0f, 0.1f);
  w.Step(3);
  const float stoodAt = X(walker);
  StepCollectingRockets(2.4f);
  EXPECT_NEAR(X(walker), stoodAt, 0.05f);
  EXPECT_EQ(contral->FireOrient(), Orient::FIRE_LEFT);
  ASSERT_EQ(rockets.size(), 2u) << "one volley of the twin pod in the firing row";
  EXPECT_EQ(rockets[0].at, rockets[1].at);
  const auto* row = DataCenter::Conf().GetEnemyInfo(7);
  for (const Rocket& r : rockets) {
    EXPECT_GE(r.hurtHp, row->AttackDown[kLevel] - 1);
    EXPECT_LT(r.hurtHp, row->AttackUp[kLevel]);
  }
}

// Hits spark on the robot body; the kill counts once, with the big explosion, and the
// robot and its proxy are gone.
TEST_F(RobotSceneTest, ARobotShotToPiecesSparksExplodesOnceAndReportsOneKill) {
  Teleport("Hero", {19.0f, 0.0f, 0.0f});
  w.StepSeconds(0.5f);
  auto* property = walker->GetComponent<RobotProperty>();
  const int hp = property->CurrentHP;
  BulletSystem::Instance()->CreateRay({19.0f, 1.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, "Bullet", 31, 31, 0.0f);
  EXPECT_EQ(property->CurrentHP, hp - 30);
  EXPECT_EQ(Count("Metal(Clone)"), 1);
  EXPECT_EQ(MissionMgr::Instance()->kills, 0);

  engine::GameObject* proxy = walker->GetComponent<AIRobot>()->AppearGO.get();
  ASSERT_NE(proxy, nullptr);
  property->LostHp(10000);
  w.Step(2);
  EXPECT_FALSE(walker->activeSelf());
  EXPECT_FALSE(proxy->activeSelf());
  EXPECT_EQ(Count("BigRobotBlast(Clone)"), 1);
  EXPECT_EQ(sounds->Count("Weap_explo_large"), 1);
  EXPECT_EQ(MissionMgr::Instance()->kills, 1);
  // The proxy is off too: bringing the player back wakes nothing.
  Teleport("Hero", {29.0f, 0.0f, 0.0f});
  w.StepSeconds(1.0f);
  EXPECT_FALSE(walker->activeSelf());
  EXPECT_EQ(MissionMgr::Instance()->kills, 1);
}

// The crawler's script runs it in (RUN probes for ground ahead), and EXPLORE winds it up
// for the length of its Ready clip before the blast. The walker is taken out of the yard.
TEST_F(RobotSceneTest, TheCrawlerJumpsTheStepRunsInAndBlowsItselfUpWithoutAKill) {
  engine::Destroy(walker);
  engine::GameObject* crawler = Place("Enemy/Robot/Crawler", "Crawler", {23.6f, 0.0f, 0.0f});
  ASSERT_NE(crawler, nullptr);
  Teleport("Hero", {12.0f, 0.0f, 0.0f});
  auto* contral = crawler->GetComponent<RobotContral>();
  auto* weapon = contral->bulletEmitter.get();
  log->Clear();
  float highest = 0.0f;
  for (int i = 0; i < 900 && contral->CurrentState != State::READY; ++i) {
    w.Step();
    highest = std::max(highest, crawler->transform().position().y);
  }
  ASSERT_EQ(contral->CurrentState, State::READY);
  EXPECT_GE(log->Count("Stop"), 1);
  EXPECT_GT(highest, 0.8f) << "it jumped the step";
  EXPECT_NEAR(X(crawler) - 12.0f, 2.5f, 0.5f);

  auto* ai = crawler->GetComponent<AIRobot>();
  EXPECT_FLOAT_EQ(ai->ReadyTime, contral->GetAnimationTime(AnimState::READY));
  ASSERT_GT(ai->ReadyTime, 0.5f);
  const int hp = HeroHp();
  w.StepSeconds(ai->ReadyTime - 0.1f);
  EXPECT_TRUE(crawler->activeSelf());
  EXPECT_EQ(HeroHp(), hp);
  w.StepSeconds(0.2f);
  EXPECT_FALSE(crawler->activeSelf());
  EXPECT_EQ(Count("SmallRobotBlast(Clone)"), 1);
  EXPECT_EQ(Count("BigRobotBlast(Clone)"), 0);
  const int lost = hp - HeroHp();
  EXPECT_GE(lost, weapon->DamageDown - 1);
  EXPECT_LT(lost, weapon->DamageUp);
  EXPECT_EQ(MissionMgr::Instance()->kills, 0);
}

}  // namespace
}  // namespace enemy_test
