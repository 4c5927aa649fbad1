// The robot weapons on the game's robot templates, fired through the robot controller
// with the brain switched off: the fire period, the damage bounds the level code writes
// from the enemy tables, the aim, the laser's beam and the blast of a self-destruct.
#include <set>

#include "data/DataCenter.h"
#include "enemies/robots/weapons/RobotWeaponAircraft.h"
#include "enemies/robots/weapons/RobotWeaponExplore.h"
#include "enemies/robots/weapons/RobotWeaponLaser.h"
#include "enemies/robots/weapons/RobotWeaponTwin.h"
#include "soldier/projectiles/Bomb.h"
#include "soldier/projectiles/BulletCollider.h"
#include "tests/enemies/robots/RobotFixture.h"

namespace enemy_test {
namespace {

// The robot stands at `x` facing the hero at 0; the AI is off, so only the test's
// requests move it.
class RobotWeaponTest : public RobotTest {
 protected:
  void SetUp() override {
    Load("RobotYard.scene.json");
    engine::Destroy(Any("Walker"));
    w.Step();
  }
  RobotContral* Robot(const std::string& templ, float x) {
    engine::GameObject* robot = Place(templ, "Robot", {x, 0.0f, 0.0f});
    robot->GetComponent<AIRobot>()->SetEnabled(false);
    robot->GetComponent<AIInitial>()->SetEnabled(false);
    return robot->GetComponent<RobotContral>();
  }
};

enum class Shot { Rocket, Bullet, Ray, Blast };
struct WeaponCase {
  const char* templ;
  float x;
  Shot shot;
};

class RobotWeaponKindTest : public RobotWeaponTest, public ::testing::WithParamInterface<WeaponCase> {};

// Every kind fires when more than its period has passed, with damage from the table
// bounds (lower bound minus 1 up to the upper bound, excluded), and its shots reach the
// player.
TEST_P(RobotWeaponKindTest, FiresAtItsPeriodWithDamageFromTheTableBounds) {
  const WeaponCase& c = GetParam();
  RobotContral* contral = Robot(c.templ, c.x);
  RobotWeaponBase* weapon = contral->bulletEmitter.get();
  ASSERT_NE(weapon, nullptr);
  const auto* row = DataCenter::Conf().GetEnemyInfo(7);
  constexpr int kLevel = 4;
  weapon->circle = 0.41f;  // 25 frames: clear of the frame grid
  weapon->DamageDown = row->AttackDown[kLevel];
  weapon->DamageUp = row->AttackUp[kLevel];
  weapon->BulletSpeed = 15.0f;
  contral->SetFireOrient(Orient::FIRE_LEFT);
  const int startAmmo = weapon->currentAmmo;

  std::set<uint64_t> rockets;
  std::vector<float> damages;  // of each shot seen
  int hp = HeroHp();
  for (int i = 0; i < 110; ++i) {
    w.Step();
    for (auto& go : w->objects()) {
      if (!go->alive() || !go->activeInHierarchy()) continue;
      if (go->name() == "Rocket(Clone)" && rockets.insert(go->GetInstanceID()).second)
        damages.push_back(go->GetComponent<Bomb>()->hurtHp);
      if (go->name() == "Bullet(Clone)") damages.push_back(go->GetComponent<BulletCollider>()->hurtHP);
    }
    if ((c.shot == Shot::Ray || c.shot == Shot::Blast) && HeroHp() != hp) damages.push_back(float(hp - HeroHp()));
    hp = HeroHp();
  }
  EXPECT_EQ(startAmmo - weapon->currentAmmo, 4) << "shots after 25, 50, 75 and 100 frames";
  EXPECT_LT(HeroHp(), 100000);
  ASSERT_FALSE(damages.empty());
  for (float d : damages) {
    EXPECT_GE(d, weapon->DamageDown - 1);
    EXPECT_LT(d, weapon->DamageUp);
  }
  if (c.shot == Shot::Rocket) {
    EXPECT_EQ(rockets.size(), 8u) << "two tubes";
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RobotWeaponKindTest,
                         ::testing::Values(WeaponCase{"Enemy/Robot/Walker", 5.0f, Shot::Rocket},
                                           WeaponCase{"Enemy/Robot/Gunner", 5.0f, Shot::Bullet},
                                           WeaponCase{"Enemy/Robot/Lancer", 5.0f, Shot::Ray},
                                           WeaponCase{"Enemy/Robot/Crawler", 2.5f, Shot::Blast}),
                         [](const auto& kind) {
                           const std::string name = kind.param.templ;
                           return name.substr(name.rfind('/') + 1);
                         });

// The gate of every kind: strictly more than one period since the last shot, and a
// round left; a period that cannot time shots holds fire and says so once.
TEST_F(RobotWeaponTest, TheGateNeedsMoreThanOnePeriodAndARound) {
  struct GateCase {
    float time, circle;
    int ammo;
    bool fires;
  };
  const GateCase cases[] = {
      {0.5f, 0.5f, 10, false}, {0.51f, 0.5f, 10, true},  {5.0f, 0.5f, 0, false},
      {5.0f, 0.0f, 10, false}, {5.0f, -1.0f, 10, false},
  };
  engine::LogCapture log;
  for (const GateCase& c : cases) {
    auto* weapon = w.Create("Weapon")->AddComponent<RobotWeaponBase>();
    weapon->time = c.time;
    weapon->circle = c.circle;
    weapon->currentAmmo = c.ammo;
    EXPECT_EQ(weapon->Fire(0.5f), c.fires) << c.time << " " << c.circle << " " << c.ammo;
    EXPECT_FLOAT_EQ(weapon->lean, 0.5f);
    EXPECT_EQ(weapon->currentAmmo, c.fires ? c.ammo - 1 : c.ammo);
    if (c.fires) {
      EXPECT_EQ(weapon->time, 0.0f);
    }
    weapon->Fire(0.0f);
  }
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u) << "one line for each weapon without a usable period";
}

// The blast holds to its period while its robot's fire orientation says fire, but the
// self-destruct blast always goes off.
TEST_F(RobotWeaponTest, TheBlastKeepsItsPeriodInFireButTheSelfDestructAlwaysGoesOff) {
  RobotContral* contral = Robot("Enemy/Robot/Crawler", 2.5f);
  auto* blast = dynamic_cast<RobotWeaponExplore*>(contral->bulletEmitter.get());
  ASSERT_NE(blast, nullptr);
  blast->circle = 1.0f;
  contral->SetFireOrient(Orient::FIRE_LEFT);
  int hits = 0;
  int hp = HeroHp();
  for (int i = 0; i < 120; ++i) {
    w.Step();
    hits += HeroHp() != hp;
    hp = HeroHp();
  }
  EXPECT_EQ(hits, 1) << "one blast in two seconds with a period of one";
  EXPECT_EQ(sounds->Count("Weap_explo_large"), 1);

  blast->currentAmmo = 0;
  blast->time = 0.0f;
  EXPECT_TRUE(blast->SelfDestruct());
  EXPECT_LT(HeroHp(), hp);
  // Out of its range the blast hurts nobody.
  Teleport("Hero", {-10.0f, 0.0f, 0.0f});
  hp = HeroHp();
  contral->Explore();
  EXPECT_EQ(HeroHp(), hp);
}

// The aim bends each kind's shots: lean 1 straight up, 0 level toward the facing, -1 down.
TEST_F(RobotWeaponTest, TheLeanAimsEveryArmUpLevelOrDown) {
  struct AimCase {
    const char* templ;
    float lean;
    glm::vec3 direction;
  };
  const AimCase cases[] = {
      {"Enemy/Robot/Walker", 1.0f, {0, 1, 0}},   {"Enemy/Robot/Walker", 0.0f, {-1, 0, 0}},
      {"Enemy/Robot/Walker", -1.0f, {0, -1, 0}}, {"Enemy/Robot/Gunner", 1.0f, {0, 1, 0}},
      {"Enemy/Robot/Gunner", 0.0f, {-1, 0, 0}},  {"Enemy/Robot/Gunner", -1.0f, {0, -1, 0}},
      {"Enemy/Robot/Lancer", 1.0f, {0, 1, 0}},   {"Enemy/Robot/Lancer", 0.0f, {-1, 0, 0}},
      {"Enemy/Robot/Lancer", -1.0f, {0, -1, 0}},
  };
  for (const AimCase& c : cases) {
    RobotContral* contral = Robot(c.templ, 5.0f);
    w.Step();
    contral->bulletEmitter->time = 100.0f;
    ASSERT_TRUE(contral->bulletEmitter->Fire(c.lean));
    engine::Transform* muzzle = &contral->bulletEmitter->transform();
    if (auto* twin = dynamic_cast<RobotWeaponTwin*>(contral->bulletEmitter.get())) muzzle = twin->EmmitLeft.get();
    const glm::vec3 d = muzzle->forward();
    EXPECT_NEAR(d.x, c.direction.x, 1e-3f) << c.templ << " lean " << c.lean;
    EXPECT_NEAR(d.y, c.direction.y, 1e-3f) << c.templ << " lean " << c.lean;
    engine::DestroyImmediate(&contral->gameObject());
  }
}

// The aircraft launcher turns on the player before each rocket.
TEST_F(RobotWeaponTest, TheAircraftLauncherTurnsOnThePlayerBeforeEachRocket) {
  engine::GameObject* launcher = w.Create("Launcher");
  launcher->transform().SetPosition({6.0f, 5.0f, 0.0f});
  auto* weapon = launcher->AddComponent<RobotWeaponAircraft>();
  weapon->DamageDown = 31;
  weapon->DamageUp = 31;
  weapon->time = 1.0f;
  ASSERT_TRUE(weapon->Fire(0.0f));
  engine::GameObject* rocket = nullptr;
  for (auto& go : w->objects())
    if (go->alive() && go->name() == "Rocket(Clone)") rocket = go.get();
  ASSERT_NE(rocket, nullptr);
  EXPECT_EQ(rocket->layer(), engine::LayerMask::Enemybullet);
  EXPECT_FLOAT_EQ(rocket->GetComponent<Bomb>()->hurtHp, 30.0f);
  const glm::vec3 toPlayer = glm::normalize(Any("Hero")->transform().position() - glm::vec3(6.0f, 5.0f, 0.0f));
  EXPECT_GT(glm::dot(glm::normalize(rocket->GetComponent<engine::Rigidbody>()->velocity()), toPlayer), 0.999f);
  EXPECT_NEAR(glm::length(rocket->GetComponent<engine::Rigidbody>()->velocity()), weapon->BulletSpeed, 1e-3f);
}

// One damage ray per shot; the beam shows for LiveTime, stopped at the player.
TEST_F(RobotWeaponTest, TheLaserHurtsOncePerShotWhileItsBeamShowsForItsLiveTime) {
  RobotContral* contral = Robot("Enemy/Robot/Lancer", 5.0f);
  auto* laser = dynamic_cast<RobotWeaponLaser*>(contral->bulletEmitter.get());
  ASSERT_NE(laser, nullptr);
  w.Step();
  EXPECT_FALSE(laser->LaserLine->activeSelf());
  laser->circle = 10.0f;
  laser->time = 10.5f;
  laser->LiveTime = 1.0f;
  contral->SetFireOrient(Orient::FIRE_LEFT);
  const int hp = HeroHp();
  w.Step(2);
  EXPECT_LT(HeroHp(), hp);
  const int afterShot = HeroHp();
  EXPECT_TRUE(laser->Open);
  EXPECT_TRUE(laser->LaserLine->activeSelf());
  EXPECT_TRUE(laser->hitPoint->activeSelf());
  // The hero's capsule (radius 0.4 around x 0) stops the beam.
  const float end = laser->hitPoint->transform().position().x;
  EXPECT_GT(end, 0.0f);
  EXPECT_LE(end, 0.4f);
  const float length = glm::distance(laser->Emmit->position(), laser->hitPoint->transform().position());
  EXPECT_NEAR(laser->LaserLine->transform().localScale().y, length, 1e-3f);
  w.StepSeconds(0.8f);
  EXPECT_TRUE(laser->LaserLine->activeSelf());
  EXPECT_EQ(HeroHp(), afterShot);
  w.StepSeconds(0.3f);
  EXPECT_FALSE(laser->Open);
  EXPECT_FALSE(laser->LaserLine->activeSelf());
  EXPECT_FALSE(laser->Particle->activeSelf());
  EXPECT_FALSE(laser->hitPoint->activeSelf());
}

}  // namespace
}  // namespace enemy_test
