// The robot boss's shots: the homing turn, the laser balls' charge, shot and hits, the
// missiles from the shot factory, the cannon missiles' rise, hover and fall, and the
// collector that sets a salvo down as a row with one gap.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "soldier/projectiles/Bomb.h"
#include "tests/enemies/boss/BossFightFixture.h"

namespace {

using boss_test::BossFightTest;
using Ball = TracePlayer::LaserBallType;
constexpr float kFrame = 1.0f / 60.0f;

// Only x and y count, so drift in depth leaves the heading as it is: (6, 0, 1.5) has heading 0.
float Heading(glm::vec3 v) { return glm::degrees(std::atan2(v.y, v.x)); }
// The turn from one heading to another, in (-180, 180].
float Turn(glm::vec3 from, glm::vec3 to) {
  // Headings near the left-hand side jump between 180 and -180, so the plain difference can be a
  // whole circle off. From 170 to -175 it is -345, and adding 360 gives the real turn of 15.
  float turn = Heading(to) - Heading(from);
  while (turn > 180.0f) turn -= 360.0f;
  while (turn <= -180.0f) turn += 360.0f;
  return turn;
}

// The homing turn alone, on a bare world: a body flying at a marker that stands in for the player.
class TraceTurnTest : public ::testing::Test {
 protected:
  // The target is a bare object put in the player's place, and gravity is off so that the homing
  // turn is what changes the velocity. With frames of 1/60 s, the interval of 0.26 s lies between
  // 15 frames (0.25 s) and 16 (0.267 s), so the turn falls on the sixteenth.
  TraceTurnTest() {
    target = w.Create("Target");
    GameMain::CurrentPlayer = engine::Ref<engine::GameObject>(target);
    shot = w.Create("Shot");
    body = shot->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    trace = shot->AddComponent<TraceScript>();
    trace->UpdateTime = 0.26f;
    trace->UpdateAngle = 10.0f;
  }
  // The player reference is static and outlives the test. It is cleared here, before the world
  // that owns the target is torn down as a member.
  ~TraceTurnTest() override { GameMain::CurrentPlayer = nullptr; }

  engine::testing::TestWorld w;
  engine::GameObject* target = nullptr;
  engine::GameObject* shot = nullptr;
  engine::Rigidbody* body = nullptr;
  TraceScript* trace = nullptr;
};

TEST_F(TraceTurnTest, TurnsByItsAngleTowardTheTargetAtItsIntervalKeepingSpeedAndDepth) {
  struct Case {
    glm::vec3 targetAt;
    float turn;  // degrees, counter-clockwise positive
    const char* what;
  };
  // The body flies along +x, so the sign of the target's y is the side it lies on.
  const std::vector<Case> cases{{{10, 5, 0}, 10.0f, "target to the left of the flight turns it up"},
                                {{10, -5, 0}, -10.0f, "target to the right turns it down"},
                                {{10, 0, 0}, -10.0f, "dead ahead it still turns, clockwise"}};
  for (const Case& c : cases) {
    shot->transform().SetPosition({0, 0, 0});
    target->transform().SetPosition(c.targetAt);
    // The depth speed of 1.5 is there to show that the turn works in the x-y plane: the planar
    // speed must stay 6 and z must come through unchanged.
    body->SetVelocity({6, 0, 1.5f});
    // The cases share one body and one script, so the interval count is put back to zero.
    // Otherwise time left from the case before would bring the turn forward.
    trace->time = 0.0f;
    w.StepSeconds(0.25f);  // not yet past the interval
    EXPECT_FLOAT_EQ(Heading(body->velocity()), 0.0f) << c.what;
    w.Step();
    const glm::vec3 v = body->velocity();
    EXPECT_NEAR(Heading(v), c.turn, 0.05f) << c.what;
    EXPECT_NEAR(glm::length(glm::vec2(v)), 6.0f, 1e-3f) << c.what;
    EXPECT_FLOAT_EQ(v.z, 1.5f) << c.what;
    // A dot product of 1 between unit vectors means the shot's nose points along its whole
    // velocity, depth included.
    EXPECT_NEAR(glm::dot(glm::normalize(shot->transform().forward()), glm::normalize(v)), 1.0f, 1e-4f) << c.what;
  }
}

class BossShotTest : public BossFightTest {
 protected:
  void SetUp() override { Stage(false); }
  // Goes through the shot factory with an unturned rotation and a fixed speed of 6. It gives null
  // when the factory makes nothing, so a caller wraps the result in a Ref and can test it.
  TracePlayer* SmallBall(glm::vec3 at, float shootTime, bool traced, float damage = 10.0f, float angle = 4.0f) {
    engine::GameObject* go =
        factory->CreateSmallLaser(at, glm::quat(1, 0, 0, 0), "Enemybullet", shootTime, traced, 6.0f, damage, angle);
    return go ? go->GetComponent<TracePlayer>() : nullptr;
  }
};

// With a shoot time of 1 s the ball is looked at after 0.5 s (half grown), 1.1 s (fully grown),
// 1.9 s (still waiting) and 2.15 s (flying), so the shot must come about 2 s after creation.
TEST_F(BossShotTest, ABallChargesForItsShootTimeThenFliesAtThePlayersChestAsLongAgainLater) {
  const glm::vec3 at{6, 2, 0};
  engine::Ref<TracePlayer> ball(SmallBall(at, 1.0f, false));
  ASSERT_TRUE(ball);
  auto* body = ball->GetComponent<engine::Rigidbody>();
  // Read before the first step, while the ball still has the size it was created with; the
  // half-charged size is compared with it.
  const float full = ball->transform().localScale().x;
  w.StepSeconds(0.5f);
  EXPECT_NEAR(ball->CurrentScale, 0.5f, 0.05f);
  EXPECT_NEAR(ball->transform().localScale().x, full * 0.5f, full * 0.05f) << "its size follows the charge";
  w.StepSeconds(0.6f);
  EXPECT_NEAR(ball->CurrentScale, 1.0f, 0.05f);
  EXPECT_FALSE(ball->scaling);
  w.StepSeconds(0.8f);
  EXPECT_EQ(body->velocity(), glm::vec3(0.0f)) << "waits as long as it charged";
  EXPECT_FALSE(ball->shot());
  w.StepSeconds(0.25f);
  ASSERT_TRUE(ball->shot());
  // The ball has not moved until it shoots, so its line of flight is measured from the place where
  // it was created.
  const glm::vec3 aim = glm::normalize(HeroChest() - at);
  EXPECT_NEAR(glm::length(body->velocity()), 6.0f, 1e-3f);
  EXPECT_NEAR(glm::dot(glm::normalize(body->velocity()), aim), 1.0f, 1e-3f);
}

// Two steps bring the ball to full size without a shot and the third fires it. A growth rate got
// by dividing by a shoot time of 0 would be infinite, which is why the rate is tested for being
// finite.
TEST_F(BossShotTest, NoChargeTimeChargesAtOnceAndShootsOnTheThirdFrameWithoutAnEndlessScale) {
  // Opened before the ball exists, so the message is caught whichever frame it is written on.
  engine::LogCapture log;
  engine::Ref<TracePlayer> ball(SmallBall({6, 2, 0}, 0.0f, false));
  w.Step(2);
  EXPECT_TRUE(std::isfinite(ball->deltaScale));
  EXPECT_FLOAT_EQ(ball->CurrentScale, ball->MaxScale);
  EXPECT_FALSE(ball->shot());
  w.Step();
  EXPECT_TRUE(ball->shot());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "charged at once"));
}

// The angle argument is a rate here: 4 turns a second give an interval of 1 / 4 = 0.25 s. A rate
// of 0 has no such interval, so the ball must still shoot but with its homing script switched off
// and an error logged.
TEST_F(BossShotTest, AHomingBallTurnsUpdateAngleTimesASecondAndAZeroRateMeansNoHoming) {
  engine::Ref<TracePlayer> homing(SmallBall({6, 2, 0}, 0.0f, true, 10.0f, 4.0f));
  w.Step(3);
  auto* trace = homing->GetComponent<TraceScript>();
  ASSERT_TRUE(trace->enabled());
  EXPECT_FLOAT_EQ(trace->UpdateTime, 0.25f);

  engine::LogCapture log;
  engine::Ref<TracePlayer> straight(SmallBall({6, 2, 0}, 0.0f, true, 10.0f, 0.0f));
  w.Step(3);
  ASSERT_TRUE(straight->shot());
  EXPECT_FALSE(straight->GetComponent<TraceScript>()->enabled());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "never turns; it flies straight"));
  const glm::vec3 v = straight->GetComponent<engine::Rigidbody>()->velocity();
  w.StepSeconds(0.5f);
  // Compared exactly, not within a tolerance: half a second of flight may not change the velocity
  // at all.
  EXPECT_EQ(straight->GetComponent<engine::Rigidbody>()->velocity(), v);
}

// A ball sitting on what it touches: its charge time is long, so only the contact ends it.
TEST_F(BossShotTest, ABallHurtsWhatItTouchesByItsTruncatedDamageThenShakesAndGoesUnlessItKilled) {
  // The player's feet volume, moved out of his body: a ball that touches it hits him.
  Any("Feet")->transform().SetLocalPosition({0, 1, -2});
  // Taken after the volume has been moved, so the ball is set on its new place and not inside the
  // player's body.
  const glm::vec3 feet = Any("Feet")->transform().position();
  struct Case {
    const char* what;
    glm::vec3 at;
    int heroHp;       // the hero's hit points before the contact
    int heroHpAfter;  // and after
    bool gone;
  };
  const glm::vec3 chest = HeroChest();
  // The damage of 10.9 is cut to 10, so 1000 becomes 990, and 5 becomes -5 because hit points are
  // not held at zero. Contact with the boss's hull costs nobody anything and leaves the ball in
  // place.
  const std::vector<Case> cases{{"the player", chest, 1000, 990, true},
                                {"the player's feet volume", feet, 1000, 990, true},
                                {"the ground", {3, 0, 0}, 1000, 1000, true},
                                {"the boss's own hull", {10, 1.5f, 0}, 1000, 1000, false},
                                {"a player it kills", chest, 5, -5, false}};
  for (const Case& c : cases) {
    // Hit points and shake are set afresh for each row, so that a row shows its own contact and
    // nothing from the one before.
    hero->CurrentHP = c.heroHp;
    const int bossHp = boss->CurrentHP;
    ForgetShake();
    engine::Ref<TracePlayer> ball(SmallBall(c.at, 100.0f, false, 10.9f));
    w.Step(3);
    EXPECT_EQ(hero->CurrentHP, c.heroHpAfter) << c.what;
    EXPECT_EQ(boss->CurrentHP, bossHp) << c.what;
    EXPECT_EQ(!ball, c.gone) << c.what;
    // The shake and the ball's end go together: a row that keeps its ball must not shake the
    // camera either.
    EXPECT_EQ(Shaken(), c.gone) << c.what;
    // The balls on the hull and on the killed player outlive their rows and are removed by hand;
    // the step after lets the removal finish before the next row.
    if (ball) engine::Destroy(&ball->gameObject());
    w.Step();
  }
}

// The charge of 100 s keeps the ball in place throughout, so its end can come from nothing but the
// lost hit points. The last argument, 35, is its hit points, and losing exactly that many is
// enough.
TEST_F(BossShotTest, ABigBallTakesItsHitPointsAndBurstsWhenShotDown) {
  engine::GameObject* go =
      factory->CreateBigLaser({6, 2, 0}, glm::quat(1, 0, 0, 0), "Robot", 100.0f, false, 6.0f, 20.0f, 1.0f, 35);
  ASSERT_TRUE(go);
  engine::Ref<TracePlayer> ball(go->GetComponent<TracePlayer>());
  EXPECT_EQ(go->layer(), engine::LayerMask::Robot) << "where the player's shots reach it";
  auto* property = go->GetComponent<PropertyBase>();
  EXPECT_EQ(property->CurrentHP, 35);
  w.Step(2);
  property->LostHp(35);
  w.Step(2);
  EXPECT_FALSE(ball) << "a ball shot down is gone";
}

// The missiles from the head carry a Bomb: the blast, with the set's damage, is what hurts.
TEST_F(BossShotTest, AMissileFromTheHeadLeavesTheBossUnharmedAndItsBlastHurtsThePlayer) {
  hero->CurrentHP = 1000;
  const int bossHp = boss->CurrentHP;
  const glm::vec3 head = weapons->EmitPosition3->position();
  engine::GameObject* go = factory->CreateSmallMissile(head, glm::quat(1, 0, 0, 0), "Robot", 0.0f, 9.0f, 26, 30);
  ASSERT_TRUE(go);
  // The factory is called directly, so the missile is marked as the boss's own here. That has to
  // happen before the first step, when it still sits at the boss's head.
  weapons->FiredByBoss(*go);
  EXPECT_EQ(go->GetComponent<Bomb>()->hurtHp, 26.0f);
  EXPECT_EQ(go->GetComponent<PropertyBase>()->CurrentHP, 30);
  engine::Ref<engine::GameObject> missile(go);
  // Stops as soon as the missile is gone, and after 180 steps at the latest, so a missile that
  // misses fails the test instead of hanging it.
  for (int i = 0; i < 180 && missile; ++i) w.Step();
  EXPECT_FALSE(missile) << "it ends on the player";
  // Exactly one blast: 1000 - 26 = 974. A second hit, or one from the missile's body on top, would
  // show here.
  EXPECT_EQ(hero->CurrentHP, 974);
  EXPECT_EQ(boss->CurrentHP, bossHp);
}

// ---- cannon missiles and the collector ----

class CannonMissileTest : public BossFightTest {
 protected:
  void SetUp() override { Stage(false); }
  // Makes the missile straight from the cannon's template. The hover time, the homing flag and the
  // boss as shooter are all set before the world steps, so the missile's first frame already sees
  // them.
  AIMissle* Missile(glm::vec3 at, float flyTime, bool traced) {
    engine::GameObject* go = engine::Instantiate(weapons->PrefabMissile, at, glm::quat(1, 0, 0, 0));
    auto* missile = go->GetComponent<AIMissle>();
    missile->FlyTime = flyTime;
    missile->traced = traced;
    weapons->FiredByBoss(*go);
    return missile;
  }
  // Changes the boss's current missile set in place; fields not named here keep the stage's
  // values. Call it before a missile reaches the top of its rise, where it takes speed, angle and
  // damage from the set.
  void Set(int number, float speed = 8.0f, float angle = 15.0f, int attack = 20) {
    BossData* data = On<BossData>("BOSS");
    data->missileType.Number = number;
    data->missileType.Speed = speed;
    data->missileType.UpdateAngle = angle;
    data->missileType.Attack = attack;
  }
};

TEST_F(CannonMissileTest, AClosedCollectorArmsEachMissileAtTheTopAndANumberOfZeroDestroysIt) {
  for (int number : {3, 0}) {
    Set(number, 7.5f, 12.0f, 21);
    collector->Open = false;
    // The hover of 5 s is far longer than the wait below, so the missile is still hovering when
    // its numbers are read.
    engine::Ref<AIMissle> missile(Missile({9, 3.7f, 0}, 5.0f, false));
    // Kept in a local because the missile may be destroyed on the way up.
    const float maxY = missile->MaxY;
    for (int i = 0; i < 60 && missile && missile->state == AIMissle::MissleState::UP; ++i) w.Step();
    // A Number of 0 gets one more step, for the removal to take effect, and the checks on an armed
    // missile are skipped.
    if (number == 0) {
      w.Step();
      EXPECT_FALSE(missile) << "no missiles allowed";
      continue;
    }
    ASSERT_TRUE(missile);
    EXPECT_EQ(missile->state, AIMissle::MissleState::MIDDLE);
    EXPECT_GT(missile->transform().position().y, maxY);
    // It may pass the limit by no more than one frame's rise, UpMag times the frame time; the
    // extra 1% is for rounding.
    EXPECT_LT(missile->transform().position().y, maxY + missile->UpMag * engine::Time::fixedDeltaTime() * 1.01f)
        << "stops on the first frame above";
    EXPECT_EQ(missile->Speed, 7.5f);
    EXPECT_EQ(missile->UpdateAngle, 12.0f);
    EXPECT_EQ(missile->Damage, 21);
    engine::Destroy(&missile->gameObject());
    w.Step();
  }
}

// A plain missile hovers its time, jumps high above the player and falls on its marker.
TEST_F(CannonMissileTest, APlainMissileFallsFromHighAboveThePlayerOntoHim) {
  Set(3, 9.0f, 0.0f, 24);
  collector->Open = false;
  hero->CurrentHP = 1000;
  engine::Ref<AIMissle> missile(Missile({9, 3.7f, 0}, 0.5f, false));
  for (int i = 0; i < 120 && missile->state != AIMissle::MissleState::DOWN; ++i) w.Step();
  ASSERT_EQ(missile->state, AIMissle::MissleState::DOWN);
  // The loop stops on the very step the missile starts to fall. At speed 9 a frame of 1/60 s
  // covers 0.15, which the 0.2 allowed on the height takes in.
  const glm::vec3 at = missile->transform().position();
  EXPECT_NEAR(at.x, Any("Hero")->transform().position().x, 1e-3f);
  EXPECT_NEAR(at.y, AIMissle::kDropHeight, 0.2f);
  EXPECT_FLOAT_EQ(missile->GetComponent<engine::Rigidbody>()->velocity().y, -9.0f);
  for (int i = 0; i < 120 && missile; ++i) w.Step();
  EXPECT_FALSE(missile);
  // The set's Attack of 24 is taken once: 1000 - 24 = 976.
  EXPECT_EQ(hero->CurrentHP, 976);
}

// Each round fills the open collector with four missiles, seeds the random numbers and launches.
// Positions are then turned back into slot numbers to find the gap.
TEST_F(CannonMissileTest, AnOpenCollectorHoldsTheSalvoAndLaunchSetsItDownAsARowWithOneGap) {
  Set(3);
  // This local is the boss's x and hides the fixture's pointer of the same name inside this test.
  const float boss = Any("BOSS")->transform().position().x;
  std::set<int> gaps;
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    collector->Open = true;
    collector->ClearList();
    std::vector<engine::Ref<AIMissle>> salvo;
    for (int i = 0; i < 4; ++i) salvo.emplace_back(Missile({9, 3.7f, 0}, static_cast<float>(i), false));
    w.StepSeconds(0.3f);
    ASSERT_EQ(collector->missileList.size(), 4u);
    for (auto& m : salvo) EXPECT_FALSE(m->gameObject().activeSelf()) << "held out of sight";

    // Seeded right before the launch, so that random numbers drawn earlier in the round cannot
    // affect which slot stays empty.
    engine::Random::InitState(seed);
    collector->Launch();
    EXPECT_TRUE(collector->missileList.empty());
    // Facing left, the row starts 2 in front of the boss and steps 1.5 further left.
    std::vector<int> slots;
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(salvo[i]->gameObject().activeSelf());
      // The launch replaces the hover times the missiles were made with (0, 1 and 2 s) by 0, 0.1
      // and 0.2 s.
      EXPECT_FLOAT_EQ(salvo[i]->FlyTime, 0.1f * static_cast<float>(i)) << "falls at 0.1 s intervals";
      // With the boss at x 10, a missile at 6.5 has offset 1.5 and so slot 1, and one at 3.5 has
      // offset 4.5 and slot 3. Rounding takes up small float errors.
      const float offset = boss - 2.0f - salvo[i]->transform().position().x;
      slots.push_back(static_cast<int>(std::lround(offset / 1.5f)));
    }
    // Counts the missiles that sit in their plain slots 1, 2, 3; from the gap on, each is one slot
    // further. Slots 1, 3, 4 give a gap of 1, and 1, 2, 3 would give 3, which is not allowed.
    int gap = 0;
    while (gap < 3 && slots[gap] == gap + 1) ++gap;
    EXPECT_LT(gap, 3) << "the empty slot is never after the last missile";
    for (int i = gap; i < 3; ++i) EXPECT_EQ(slots[i], i + 2) << seed;
    gaps.insert(gap);
    w.Step();
    EXPECT_FALSE(salvo[3]) << "the fourth is beyond the set's Number";
    for (int i = 0; i < 3; ++i) engine::Destroy(&salvo[i]->gameObject());
    w.Step();
  }
  // Six seeds that all gave the same gap would leave one entry in the set.
  EXPECT_GT(gaps.size(), 1u) << "the gap moves from salvo to salvo";
}

// The longest homing flight of the fight: the fourth missile of a salvo hovers 3 s, and the
// slowest homing set falls on a player who runs away. It ends on the ground or the player,
// never by the bomb's own time limit in the air.
TEST_F(CannonMissileTest, AHomingMissileTurnsTowardARunningPlayerAtItsRateAndEndsInAHitOrAMiss) {
  Set(3, 8.0f, 15.0f, 20);
  collector->Open = false;
  auto* runner = On<PlayerContral>("Hero");
  engine::Ref<AIMissle> missile(Missile({9, 3.7f, 0}, 3.0f, true));
  // The bomb's own reference tells when the missile has ended; the script and body pointers beside
  // it are plain and may not be used after that.
  engine::Ref<Bomb> bomb(missile->GetComponent<Bomb>());
  auto* trace = missile->GetComponent<TraceScript>();
  auto* body = missile->GetComponent<engine::Rigidbody>();
  // Runs from the launch through rise, hover and fall, because the sum is compared with the bomb's
  // flight limit at the end.
  float flight = 0.0f;
  while (missile && missile->state != AIMissle::MissleState::DOWN && flight < 10.0f) {
    w.Step();
    flight += kFrame;
  }
  ASSERT_TRUE(missile);
  ASSERT_EQ(missile->state, AIMissle::MissleState::DOWN);
  EXPECT_TRUE(trace->enabled());
  EXPECT_EQ(trace->UpdateAngle, 15.0f);
  // The player starts to run when the fall begins, so the missile has to keep correcting its
  // course.
  runner->SetStateContral(ContralBase::STATE_CONTRAL::RUN);
  runner->SetPlayerOrient(ContralBase::ORIENT::LEFT);

  bool armed = false;
  int turns = 0;
  glm::vec3 before = body->velocity();
  while (bomb && flight < 12.0f) {
    w.Step();
    flight += kFrame;
    // The step may have destroyed the missile, and the body pointer would then dangle, so the loop
    // is left before anything is read.
    if (!bomb) break;
    armed = armed || bomb->armed();
    const glm::vec3 now = body->velocity();
    // Any change of velocity before the bomb is armed counts as a turn; after that, a change may
    // come from the explosion.
    if (!armed && now != before) {
      const glm::vec3 to = Any("Hero")->transform().position() - missile->transform().position();
      const float turned = Turn(before, now);
      EXPECT_NEAR(std::fabs(turned), 15.0f, 0.1f);
      // The sign tells the side: above zero, the player is counter-clockwise of the flight. For a
      // missile falling at (0, -8) with the player at (-3, -4) from it, 0 * -4 - (-8 * -3) = -24,
      // so the turn must be clockwise.
      const float cross = before.x * to.y - before.y * to.x;
      EXPECT_EQ(turned > 0.0f, cross > 0.0f) << "turns toward the player";
      ++turns;
    }
    before = now;
  }
  EXPECT_TRUE(armed) << "it exploded on contact";
  EXPECT_FALSE(bomb);
  // Without this the checks in the loop could pass by not having run.
  EXPECT_GT(turns, 0);
  EXPECT_LT(flight, Bomb::kMaxFlightSeconds);
}

}  // namespace
