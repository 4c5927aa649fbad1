// The robot boss's weapons on its real body: the cannons, the laser balls and the missiles
// from its emitters with the current sets' numbers, the laser ray's sweep, beam and damage,
// the dust of its body and feet, and the body's wiring.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "enemies/boss/BossDust.h"
#include "engine/core/Math.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "soldier/projectiles/Bomb.h"
#include "tests/enemies/boss/BossFightFixture.h"

namespace {

using boss_test::BossFightTest;
using Ball = TracePlayer::LaserBallType;

// Weapon steps are called by hand on a boss whose brain is off. The animation is stopped and the
// root made kinematic before the wait, so emitter positions read in a test still hold when its
// shots are compared with them.
class BossWeaponsTest : public BossFightTest {
 protected:
  void SetUp() override {
    Stage(false);
    // A still body: the emitters and the hand that carries the laser stay where they are.
    On<engine::Animation>("BossBody")->Stop();
    // A kinematic body is not moved by gravity or contacts, so the emitters keep their height too.
    On<engine::Rigidbody>("BOSS")->SetIsKinematic(true);
    w.StepSeconds(0.2f);  // the laser has hidden its parts and switched itself off
    data = On<BossData>("BOSS");
    laser = weapons->Laser.get();
  }
  BossData* data = nullptr;
  EffectLaser* laser = nullptr;
};

TEST_F(BossWeaponsTest, CannonMissilesLeaveTheRightCannonFirstThenAlternateCountingTheirHover) {
  // Comes before the launches so that they count from the beginning: hover times 0, 1 and 2 s,
  // starting at the right cannon.
  weapons->InitialMissile();
  weapons->traced = true;
  for (int i = 0; i < 3; ++i) weapons->LaunchMissile();
  // The world is not stepped after the launches, so the missiles are still at their cannons, and
  // creation order is launch order.
  const std::vector<AIMissle*> missiles = All<AIMissle>();
  ASSERT_EQ(missiles.size(), 3u);
  const std::vector<engine::Transform*> cannons{weapons->RightCannonT.get(), weapons->LeftCannonT.get(),
                                                weapons->RightCannonT.get()};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(glm::distance(missiles[i]->transform().position(), cannons[i]->position()), 0.0f, 1e-4f) << i;
    EXPECT_EQ(missiles[i]->FlyTime, static_cast<float>(i));
    EXPECT_TRUE(missiles[i]->traced);
    EXPECT_EQ(missiles[i]->GetComponent<Bomb>()->shooter.get(), Any("BOSS")) << "the boss's body lets it out";
  }
  // The count is already at the hover time of the next missile.
  EXPECT_EQ(weapons->FlyTime, 3.0f);
}

// Each shot step fires its kind from its emitter, on its layer, with the current set's numbers.
TEST_F(BossWeaponsTest, EachShotStepFiresItsKindFromItsEmitterWithTheCurrentSet) {
  // The two sets differ in every number the checks read (speed 8.5 and 9.5, attack 17 and 29, hit
  // points 55 and 80), so a shot that took the wrong set is noticed.
  data->laserBall = {0.45f, 2, 8.5f, 17, 6.0f, 55, 1.0f};  // ShootTime, Number, Speed, Attack, UpdateAngle, HP
  data->missileType = {3, 9.5f, 29, 16.0f, 80, 1.0f};      // Number, Speed, Attack, UpdateAngle, HP
  // Switched on for all the steps, so the volley ball's expected false shows that it flies
  // straight whatever this flag says.
  weapons->traced = true;
  struct Shot {
    glm::vec3 at;
    Ball type;
    float shootTime;
    int layer;
    bool traced;
  };
  struct Case {
    const char* step;
    std::function<void()> fire;
    std::vector<Shot> shots;
  };
  const glm::vec3 chest = weapons->EmitPosition->position();
  const glm::vec3 core = weapons->EmitPosition2->position();
  const glm::vec3 head = weapons->EmitPosition3->position();
  using engine::LayerMask;
  // The burst has its own charge times, 0.8 s apart from 1.0 s, and stacks its balls 0.3 apart.
  // The big ball takes the set's 0.45 s, while the volley ball and both missiles have no charge at
  // all.
  const std::vector<Case> cases{
      {"three-ball burst",
       [this] { weapons->LounchThreeLaserBall(); },
       {{chest, Ball::Small, 1.0f, LayerMask::Enemybullet, true},
        {chest + glm::vec3(0, 0.3f, 0), Ball::Small, 1.8f, LayerMask::Enemybullet, true},
        {chest + glm::vec3(0, 0.6f, 0), Ball::Small, 2.6f, LayerMask::Enemybullet, true}}},
      {"big ball", [this] { weapons->LounchBigLaserBall(); }, {{core, Ball::Large, 0.45f, LayerMask::Robot, true}}},
      {"volley ball",
       [this] { weapons->LaunchLaserBalls(); },
       {{head, Ball::Small, 0.0f, LayerMask::Enemybullet, false}}},
      {"small missile",
       [this] { weapons->LaunchDownSmallMissile(); },
       {{head, Ball::MissileSmall, 0.0f, LayerMask::Robot, false}}},
      {"big missile",
       [this] { weapons->LaunchDownBigMissile(); },
       {{head, Ball::MissileBig, 0.0f, LayerMask::Robot, false}}}};
  for (const Case& c : cases) {
    c.fire();
    // Read before any step, while the shots still stand where they were made.
    const std::vector<TracePlayer*> shots = All<TracePlayer>();
    ASSERT_EQ(shots.size(), c.shots.size()) << c.step;
    for (size_t i = 0; i < shots.size(); ++i) {
      const Shot& want = c.shots[i];
      const TracePlayer& shot = *shots[i];
      const bool missile = want.type == Ball::MissileSmall || want.type == Ball::MissileBig;
      EXPECT_NEAR(glm::distance(shot.transform().position(), want.at), 0.0f, 1e-4f) << c.step << i;
      EXPECT_EQ(shot.type, want.type) << c.step;
      EXPECT_FLOAT_EQ(shot.ShootTime, want.shootTime) << c.step << i;
      EXPECT_EQ(shot.gameObject().layer(), want.layer) << c.step;
      EXPECT_FLOAT_EQ(shot.Vmagnitude, missile ? 9.5f : 8.5f) << c.step;
      EXPECT_FLOAT_EQ(shot.hurtHP, missile ? 29.0f : 17.0f) << c.step;
      // Missiles are checked for their shooter instead of homing, so the traced value in their
      // rows is not compared.
      if (missile) {
        EXPECT_EQ(shot.GetComponent<Bomb>()->shooter.get(), Any("BOSS")) << c.step;
      } else {
        EXPECT_EQ(shot.traced, want.traced) << c.step;
        EXPECT_FLOAT_EQ(shot.UpdateAngle, 6.0f) << c.step;
      }
      // Hit points are compared where the shot carries a property component; a shot without one is
      // passed over.
      if (auto* property = shot.GetComponent<PropertyBase>()) {
        EXPECT_EQ(property->CurrentHP, missile ? 80 : 55) << c.step;
      }
    }
    // The next row counts all the live shots on the stage, so this row's have to be gone first.
    for (TracePlayer* shot : shots) engine::Destroy(&shot->gameObject());
    w.Step();
  }
}

// The beam at a held angle: where it meets the ground, how its line and flares sit.
TEST_F(BossWeaponsTest, TheBeamRunsAwayFromTheBossAtItsAngleAndStretchesItsLineToTheGround) {
  // The effect is opened before the ray itself, the same order as in the other beam tests.
  weapons->OpenLaserEffect();
  weapons->OpenLaser();
  ASSERT_TRUE(laser->Open);
  for (EnemyBossUnitHandle::Orient side : {EnemyBossUnitHandle::Orient::Left, EnemyBossUnitHandle::Orient::Right}) {
    weapons->SetOrient(side);
    const float away = side == EnemyBossUnitHandle::Orient::Left ? -1.0f : 1.0f;
    // With no sweep speed the step leaves the angle as set, so the expected hit can be worked out
    // exactly.
    laser->speed = 0.0f;
    laser->CurrentAngle = 225.0f;  // straight down-and-away: direction (away, -1)
    w.Step();
    const glm::vec3 origin = laser->transform().position();
    // At 45 degrees the beam runs as far sideways as it drops. From a height of 3 it meets the
    // ground 3 away from the hand, to the left or right as the boss faces.
    const float height = origin.y;  // the ground's top is at 0
    const glm::vec3 hit = laser->hitPoint->transform().position();
    EXPECT_NEAR(hit.x, origin.x + away * height, 1e-3f);
    EXPECT_NEAR(hit.y, 0.0f, 1e-3f);
    const float d = glm::distance(hit, origin);
    engine::Transform& line = laser->LaserLine->transform();
    EXPECT_NEAR(glm::distance(line.position(), (origin + hit) * 0.5f), 0.0f, 1e-3f);
    // The line's centre is at the middle of the beam and its scale grows with the length: a beam
    // of 5 gets a scale of 6.
    EXPECT_NEAR(line.localScale().y, 1.2f * d, 1e-3f);
    // The absolute value accepts a line pointing either way along the beam.
    EXPECT_NEAR(std::fabs(glm::dot(glm::normalize(line.up()), glm::normalize(origin - hit))), 1.0f, 1e-3f)
        << "the line lies along the beam";
    const glm::vec4 tiling = laser->LaserLine->GetComponent<engine::Renderer>()->material()->GetVector("_MainTex_ST");
    // The texture's tiling follows the beam's length, so the pattern is repeated along a longer
    // beam and not stretched.
    EXPECT_NEAR(tiling.y, d, 1e-3f);
    // The sine is moved from -1..1 to 0..1 before scaling, so the light swings between 2 and 5.
    const float flicker = 2.0f + 3.0f * 0.5f * (std::sin(engine::Time::time() * 10.0f) + 1.0f);
    EXPECT_NEAR(laser->m_light->intensity, flicker, 1e-3f);
  }
}

TEST_F(BossWeaponsTest, TheSweepRunsFromTheStartAngleTowardTheEndAndStartsAgainOnceItPassesIt) {
  weapons->OpenLaserEffect();
  weapons->OpenLaser();
  // The table's ray set sweeps 240 down to 180 in its time.
  const BossData::LaserRay& ray = data->laserRay;
  // The speed is the angle to cover over the time, and negative because the end lies below the
  // start: 240 to 180 in 5 s would give (180 - 240) / 5 = -12 degrees a second.
  EXPECT_FLOAT_EQ(laser->speed, static_cast<float>(ray.Down - ray.Up) / ray.Time);
  EXPECT_LT(laser->speed, 0.0f);
  struct Case {
    glm::vec2 range;
    float speed;
    float seconds;
    float angle;  // expected, degrees
  };
  // At -12 a second 240 becomes 228. At -60 the end is reached after 1 s and the sweep starts
  // again, so 1.1 s ends near 235. In the last row the end lies above the start while the speed is
  // negative, so the angle counts as past the end and stays at 190.
  for (const Case& c :
       {Case{{240, 180}, -12, 1.0f, 228}, Case{{240, 180}, -60, 1.1f, 235}, Case{{190, 260}, -12, 0.5f, 190}}) {
    laser->LaserRange = c.range;
    laser->speed = c.speed;
    laser->CurrentAngle = c.range.x;
    w.StepSeconds(c.seconds);
    // The 1.2 degrees allow for one frame more or less: at 60 degrees a second a frame of 1/60 s
    // is 1 degree.
    EXPECT_NEAR(laser->CurrentAngle, c.angle, 1.2f) << c.range.x << " for " << c.seconds;
  }
}

// The beam hurts the player it lies across, once a crossing, only while it is on and only
// as far as the ground it meets.
TEST_F(BossWeaponsTest, TheBeamHurtsThePlayerOnItOnceACrossingOnlyWhileOnAndNotPastTheGround) {
  weapons->OpenLaserEffect();
  weapons->OpenLaser();
  const int attack = data->laserRay.Attack;
  ASSERT_GT(attack, 0);
  // Run again before each step while the laser is open, so the beam stays at one angle whatever
  // the sweep did in the step before.
  const auto Hold = [this] {
    laser->speed = 0.0f;
    laser->CurrentAngle = 190.0f;  // shallow: from the hand it meets the ground about 6 away
  };
  Hold();
  w.Step();
  const float reach = laser->hitPoint->transform().position().x;
  // The rows below need this: a player at 7 must stand between the hand and the place where the
  // beam meets the ground, and one at 1.5 beyond that place must be out of its reach.
  ASSERT_LT(reach, 6.0f);
  struct Case {
    const char* what;
    float heroX;
    bool on;
    int frames;
    int lost;
  };
  // The rows build on each other and their order matters. The second takes the damage, the third
  // shows that staying costs nothing more, the fourth takes the player out, and the fifth makes a
  // new crossing that hurts again.
  const std::vector<Case> cases{{"past the ground it meets", reach - 1.5f, true, 10, 0},
                                {"under the beam", 7.0f, true, 20, attack},
                                {"still under it", 7.0f, true, 20, 0},
                                {"out and back in", reach - 1.5f, true, 2, 0},
                                {"back under it", 7.0f, true, 5, attack},
                                {"under it with the beam off", 6.5f, false, 20, 0}};
  for (const Case& c : cases) {
    if (!c.on && laser->Open) weapons->CloseLaser();
    Teleport("Hero", {c.heroX, 0, 0});
    // Hit points are not restored between rows; the loss is the difference within the row.
    const int before = hero->CurrentHP;
    for (int i = 0; i < c.frames; ++i) {
      if (laser->Open) Hold();
      w.Step();
    }
    EXPECT_EQ(before - hero->CurrentHP, c.lost) << c.what;
  }
  EXPECT_FALSE(laser->LaserLine->activeSelf()) << "closing hides the beam";
}

// Uses the plain fight fixture because the boss has to fall and land, which the kinematic body of
// the weapons fixture would not do.
TEST_F(BossFightTest, TheBodyMakesItsDustOnceAndReplaysItWithAShakeTheFeetTheirOwn) {
  // Opened before the stage is loaded, since the first landing comes within the first steps.
  engine::LogCapture log;
  Stage(false);
  w.Step(3);
  EXPECT_EQ(log.Count(BossAnimationAction::kBodyDustText), 1) << "the boss landing on the stage";
  ASSERT_TRUE(weapons->DustParticleSystem);
  EXPECT_EQ(weapons->DustParticleSystem->transform().parent(), &weapons->transform());
  for (const char* foot : {"FootDust_L", "FootDust_R"}) {
    auto* dust = On<BossDustFoot>(foot);
    ASSERT_TRUE(dust && dust->particleSystem) << foot;
    EXPECT_EQ(dust->particleSystem->transform().parent(), &dust->transform()) << foot;
  }
  // Kept to prove that the second landing plays this same system and does not make another.
  engine::ParticleSystem* made = weapons->DustParticleSystem.get();

  ForgetShake();
  // Stopped by hand, so that a playing system after the landing can only have been started again
  // by it.
  made->Stop();
  Teleport("BOSS", Any("BOSS")->transform().position() + glm::vec3(0, 1.0f, 0));
  // Lifted by 1, the boss falls back; the loop ends at the second dust message or after 90 steps,
  // whichever comes first.
  for (int i = 0; i < 90 && log.Count(BossAnimationAction::kBodyDustText) < 2; ++i) w.Step();
  EXPECT_EQ(log.Count(BossAnimationAction::kBodyDustText), 2) << "landing again";
  EXPECT_EQ(weapons->DustParticleSystem.get(), made) << "the same dust";
  EXPECT_TRUE(made->isPlaying()) << "replayed";
  EXPECT_TRUE(Shaken());
  int dusts = 0;
  // Each name match adds 1. A landing that made new dust instead of replaying the old would bring
  // the sum above 3.
  for (engine::ParticleSystem* p : All<engine::ParticleSystem>()) dusts += p->gameObject().name() == "BossDust(Clone)";
  EXPECT_EQ(dusts, 3) << "one dust for the body and one for each foot";

  // The body's wiring: the lower body idles.
  EXPECT_EQ(On<AnimationBossRobot>("BossBody")->stateDown, AnimationBase::AnimationState::IDLE_DOWN);
}

}  // namespace
