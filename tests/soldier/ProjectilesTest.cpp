/*
 * Fires rockets and bullets through the fixture's factory, sets out mines, and checks what their
 * contacts do to hit points, effects, sounds, camera shake and the bullet pool. A rocket works in
 * two stages: its first contact arms it with a blast sphere, and what that sphere touches in later
 * physics steps decides damage and ending. The rocket tests therefore step until armed and then a
 * few frames more. Bullets share the rocket fixture, while the model and box trap tests build
 * worlds of their own.
 */
#include <gtest/gtest.h>

#include "soldier/camera/CameraContral.h"
#include "soldier/projectiles/Bomb.h"
#include "soldier/projectiles/BombPoint.h"
#include "soldier/projectiles/BoxTrap.h"
#include "soldier/projectiles/BulletCollider.h"
#include "soldier/projectiles/BulletContral.h"
#include "soldier/projectiles/LandMine.h"
#include "tests/soldier/WeaponsFixture.h"

namespace {

using engine::LayerMask;

// Rockets, mines and bullets under real physics; frames of 1/60 s, fixed steps of 0.02 s.
class ProjectilesTest : public weapons_test::WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    // A camera controller that never starts: only its shake is looked at.
    camera = w.Create("Main Camera")->AddComponent<CameraContral>();
    camera->SetEnabled(false);
    GameMain::cameraContral = engine::Ref<CameraContral>(camera);
  }
  // The camera reference is static and outlives a test, so it is cleared before the base fixture
  // is torn down; otherwise it would still refer to this test's controller.
  void TearDown() override {
    GameMain::cameraContral = nullptr;
    WeaponsTest::TearDown();
  }

  // The last bomb in the search result is taken as the one just launched. A test that needs a
  // second bomb tells the two apart by comparing them.
  Bomb* Rocket(glm::vec3 at, glm::vec3 velocity, int damage = 40) {
    factory->CreateRPG(at, velocity, glm::quat(1, 0, 0, 0), "Bullet", damage, damage, 1.0f);
    auto rockets = engine::FindObjectsOfType<Bomb>();
    return rockets.empty() ? nullptr : rockets.back();
  }
  static engine::SphereCollider* Blast(Bomb& bomb) {
    return bomb.m_BombPoint ? bomb.m_BombPoint->gameObject().GetComponent<engine::SphereCollider>() : nullptr;
  }
  // Steps until the bomb arms; false when it does not within a second.
  bool StepUntilArmed(const engine::Ref<Bomb>& bomb) {
    // The bomb is held by a reference that turns false when the object is destroyed, so a bomb
    // that ends while stepping stops the loop instead of leaving a dangling pointer. Sixty frames
    // of 1/60 s make the second.
    for (int i = 0; i < 60 && bomb && !bomb->armed(); ++i) w.Step();
    return bomb && bomb->armed();
  }
  // A shake is recognised by the value 10. Tests that look for a second shake set the field back
  // to 1 in between, or the first would satisfy the check again.
  bool Shaken() const { return camera->ShcokCycle == 10.0f; }
  static int Explosions() { return Count("Explosion(Clone)"); }

  CameraContral* camera = nullptr;
};

TEST_F(ProjectilesTest, ARocketArmsWithRadiusThreeOnATriggerAnd376OnACollision) {
  struct Case {
    bool trigger;
    float radius;
  };
  // Both walls stand in the same place, so the kind of contact is the only difference between the
  // two flights. At 10 units/s the rocket is there in about 0.3 s.
  for (Case c : {Case{true, 3.0f}, Case{false, 3.76f}}) {
    engine::GameObject* wall = Wall(c.trigger ? "Gate" : "Wall", {3, 1, 0}, LayerMask::Ground, c.trigger);
    engine::Ref<Bomb> bomb(Rocket({0, 1, 0}, {10, 0, 0}));
    ASSERT_TRUE(StepUntilArmed(bomb)) << c.radius;
    engine::SphereCollider* blast = Blast(*bomb);
    ASSERT_NE(blast, nullptr);
    EXPECT_FLOAT_EQ(blast->radius(), c.radius);
    EXPECT_TRUE(blast->isTrigger());
    EXPECT_TRUE(bomb->m_BombPoint->gameObject().activeSelf());
    // The blast takes one point less than the damage given at launch: 40 gives 39 here, and 25
    // gives 24 in the survivor test.
    EXPECT_EQ(bomb->m_BombPoint->GetComponent<BombPoint>()->hurtHp, 39.0f);
    // The blast touches the wall, which has no hit points: the rocket is used up.
    w.Step(5);
    EXPECT_FALSE(bomb);
    EXPECT_TRUE(Shaken());
    // Explosions and sounds are not cleared between the cases, so the second one expects running
    // totals of 2.
    EXPECT_EQ(Explosions(), c.trigger ? 1 : 2);
    EXPECT_EQ(relayed->played.size(), c.trigger ? 1u : 2u);
    EXPECT_EQ(relayed->played.back(), "Weap_explo_large");
    // The old wall has to go at once, since the next rocket flies the same path.
    engine::DestroyImmediate(wall);
    camera->ShcokCycle = 1.0f;
  }
}

// The target has 5 hit points and loses 39, ending at -34. A blast whose first body dies makes no
// blood, does not use the bomb up and does not shake the camera, the reverse of what a survivor
// causes.
TEST_F(ProjectilesTest, ABlastThatKillsItsFirstBodyLeavesTheBombAndTheCameraAlone) {
  PropertyBase* weak = Target("Weak", {3, 1, 0}, LayerMask::Enemybody, 5);
  engine::Ref<Bomb> bomb(Rocket({0, 1, 0}, {10, 0, 0}));
  ASSERT_TRUE(StepUntilArmed(bomb));
  w.Step(5);
  EXPECT_EQ(weak->CurrentHP, 5 - 39);
  EXPECT_EQ(Count("Blood(Clone)"), 0);
  EXPECT_TRUE(bomb);
  EXPECT_FALSE(Shaken());
}

TEST_F(ProjectilesTest, ABlastOnASurvivorHurtsItAndEndsTheBomb) {
  PropertyBase* tough = Target("Tough", {3, 1, 0}, LayerMask::Enemybody, 100);
  engine::Ref<Bomb> bomb(Rocket({0, 1, 0}, {10, 0, 0}, 25));
  ASSERT_TRUE(StepUntilArmed(bomb));
  w.Step(5);
  EXPECT_EQ(tough->CurrentHP, 100 - 24);
  EXPECT_EQ(Count("Blood(Clone)"), 1);
  EXPECT_FALSE(bomb);
  EXPECT_TRUE(Shaken());
}

// A bomb fired from inside a big body passes out of it and through the other bombs it fired,
// and goes off on the next thing it meets.
TEST_F(ProjectilesTest, ABombPassesThroughItsShooterAndItsSisterBombsAndGoesOffBeyond) {
  // The body is a trigger around the launch point, so the bomb overlaps it from its first physics
  // step.
  engine::GameObject* shooter = Wall("Shooter", {1, 1, 0}, LayerMask::Robotbody, true);
  Wall("Beyond", {5, 1, 0}, LayerMask::Ground);
  engine::Ref<Bomb> bomb(Rocket({1, 1, 0}, {8, 0, 0}));
  // The shooter is set before any frame runs; the first contact check already needs it to let the
  // bomb out.
  bomb->shooter = shooter;
  factory->CreateRPG({2.5f, 1, 0}, {0, 0, 0}, glm::quat(1, 0, 0, 0), "Bullet", 40, 40, 1.0f);
  engine::Ref<Bomb> sister;
  for (Bomb* b : engine::FindObjectsOfType<Bomb>())
    if (b != bomb.get()) sister = b;
  ASSERT_TRUE(sister);
  sister->shooter = shooter;
  // It waits in the bomb's path.
  sister->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
  sister->GetComponent<engine::Collider>()->SetIsTrigger(true);
  ASSERT_TRUE(StepUntilArmed(bomb));
  // The sister waits at 2.5 and the wall at 5, so arming past 3.5 rules out both the shooter and
  // the sister as the cause.
  EXPECT_GT(bomb->transform().position().x, 3.5f) << "armed at the wall beyond, not inside its shooter";
  EXPECT_FALSE(sister->armed());
}

// High up and at rest the bomb touches nothing, so its hit points alone can arm it. They stay at 0
// for ten frames, yet one collider, one explosion, one sound and one error line are expected,
// which shows that arming does not repeat.
TEST_F(ProjectilesTest, AShotDownMissileArmsOnceFromTheFramePass) {
  engine::Ref<Bomb> bomb(Rocket({0, 20, 0}, {0, 0, 0}));
  auto* hp = bomb->gameObject().AddComponent<PropertyBase>();
  w.Step();
  EXPECT_FALSE(bomb->armed());
  engine::LogCapture log;
  hp->CurrentHP = 0;
  w.Step(10);
  ASSERT_TRUE(bomb->armed());
  EXPECT_FLOAT_EQ(Blast(*bomb)->radius(), 3.76f);
  EXPECT_EQ(bomb->m_BombPoint->gameObject().GetComponents<engine::SphereCollider>().size(), 1u);
  EXPECT_EQ(Explosions(), 1);
  EXPECT_EQ(relayed->played, std::vector<std::string>{"Weap_explo_large"});
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(ProjectilesTest, ARocketThatNeverTouchesAnythingEndsAfterItsLongestFlight) {
  engine::Ref<Bomb> bomb(Rocket({0, 1, 0}, {1, 0, 0}));
  // The checks lie 0.1 s before and 0.1 s after the limit, which leaves room for whole frames. At
  // 1 unit/s, being past x = 5 also shows that the rocket flew all that time.
  w.StepSeconds(Bomb::kMaxFlightSeconds - 0.1f);
  ASSERT_TRUE(bomb);
  EXPECT_GT(bomb->transform().position().x, 5.0f);
  // It turned to face its flight.
  EXPECT_NEAR(glm::dot(bomb->transform().forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
  w.StepSeconds(0.2f);
  EXPECT_FALSE(bomb);
}

TEST_F(ProjectilesTest, AMineWarnsOnceAndAnyContactSetsItOffButOnlyBodiesWithHitPointsAreHurt) {
  for (bool withHitPoints : {false, true}) {
    engine::GameObject* mine = engine::Instantiate(engine::Resources::Load<engine::Prefab>("weapons/Mine"));
    ASSERT_NE(mine, nullptr);
    // The recorder is attached before the first frame so that it catches the warning played at the
    // start.
    auto* speaker = mine->AddComponent<weapons_test::AudioRecorder>();
    w.Step();
    EXPECT_EQ(speaker->played, std::vector<std::string>{"Weap_mine_warning"});

    engine::GameObject* walker = w.Create("Walker");
    walker->transform().SetPosition({0, 0.3f, 0});
    walker->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    walker->AddComponent<engine::BoxCollider>();
    PropertyBase* hp = withHitPoints ? walker->AddComponent<PropertyBase>() : nullptr;
    // The spawner makes one explosion ahead of time at its start.
    const int explosions = Count("SmallExplosion(Clone)");
    // Three frames last 0.05 s, enough for two physics steps of 0.02 s to report the contact.
    w.Step(3);
    EXPECT_FALSE(mine->activeSelf());
    EXPECT_FALSE(mine->transform().Find("Light")->gameObject().activeSelf());
    EXPECT_TRUE(Shaken());
    if (hp) {
      EXPECT_EQ(hp->CurrentHP, 100 - 35);
    }
    EXPECT_EQ(Count("SmallExplosion(Clone)") - explosions, withHitPoints ? 1 : 0);
    EXPECT_EQ(speaker->played.size(), 1u);
    EXPECT_EQ(relayed->played, std::vector<std::string>{"Weap_explo_large"});
    // The list is compared as a whole, so the first mine's sound must not remain. The walker is
    // removed too, as it would stand on the next mine and set it off before its warning is
    // checked.
    relayed->played.clear();
    engine::DestroyImmediate(walker);
    camera->ShcokCycle = 1.0f;
  }
}

// Bullets under test start on the enemy's side so that nothing else stops them.
class BulletContactTest : public ProjectilesTest {
 protected:
  // The velocity is set after the launch and replaces what the factory gave, so travel times
  // follow from the test's own numbers. No test has more than one bullet in flight, which makes
  // the last one found the new one.
  BulletCollider* Shoot(glm::vec3 at, glm::vec3 velocity, int damage = 10) {
    factory->CreateBullet(at, glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0), "Enemybullet", damage, damage, 0.0f);
    auto bullets = engine::FindObjectsOfType<BulletCollider>();
    BulletCollider* b = bullets.back();
    b->GetComponent<engine::Rigidbody>()->SetVelocity(velocity);
    return b;
  }
};

TEST_F(BulletContactTest, ABulletIntoALivingBodyHurtsItAndIsPooledIntoAKilledOneItFliesOn) {
  PropertyBase* living = Target("Living", {2, 1, 0}, LayerMask::Player, 100, true);
  BulletCollider* first = Shoot({0, 1, 0}, {10, 0, 0});
  // Twenty frames at 10 units/s cover about 3.3 units, well past the body at x = 2. As with the
  // blast, the body loses one point less than the damage: 10 takes 9.
  w.Step(20);
  EXPECT_EQ(living->CurrentHP, 91);
  EXPECT_EQ(Count("Blood(Clone)"), 1);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(factory->PooledCount(), 1);

  PropertyBase* frail = Target("Frail", {2, 5, 0}, LayerMask::Player, 5, true);
  BulletCollider* second = Shoot({0, 5, 0}, {10, 0, 0});
  // The same object comes back, which proves that the second shot was served from the pool. Its
  // body stands at y = 5, clear of the first one.
  EXPECT_EQ(second, first);
  w.Step(20);
  EXPECT_EQ(frail->CurrentHP, 5 - 9);
  EXPECT_EQ(Count("Blood(Clone)"), 2);
  EXPECT_TRUE(second->gameObject().activeSelf());
  // A body driven from 5 to -4 does not stop the bullet: it is found beyond the target, still
  // active, and the pool stays empty.
  EXPECT_GT(second->transform().position().x, 2.0f);
  EXPECT_EQ(factory->PooledCount(), 0);
}

TEST_F(BulletContactTest, ASolidContactFasterThanTwoPlaysTheBounceSoundAndKeepsTheBullet) {
  struct Case {
    float speed;
    bool sounds;
  };
  // The speeds lie on either side of 2. The slow bullet covers just 0.5 units in 20 frames, which
  // is why it starts close to the wall.
  for (Case c : {Case{8.0f, true}, Case{1.5f, false}}) {
    engine::GameObject* wall = Wall("Wall", {1, 1, 0}, LayerMask::Ground);
    BulletCollider* bullet = Shoot({0.3f, 1, 0}, {c.speed, 0, 0});
    w.Step(20);
    EXPECT_EQ(bullet->GetComponent<engine::AudioSource>()->isPlaying(), c.sounds) << c.speed;
    EXPECT_TRUE(bullet->gameObject().activeSelf());
    // The bullet is pooled and can serve the next case, so a sound still playing would spoil the
    // silent one.
    bullet->GetComponent<engine::AudioSource>()->Stop();
    factory->Recycle(&bullet->gameObject());
    engine::DestroyImmediate(wall);
  }
}

// The limit is exclusive. At rest the bullet stays exactly 25 units away and is kept; at 25.01 a
// single frame takes it back.
TEST_F(BulletContactTest, ABulletIsTakenBackOnlyBeyond25UnitsFromThePlayer) {
  BulletCollider* bullet = Shoot({25, 0, 0}, {0, 0, 0});
  w.Step(2);
  EXPECT_TRUE(bullet->gameObject().activeSelf());
  bullet->transform().SetPosition({25.01f, 0, 0});
  w.Step();
  EXPECT_FALSE(bullet->gameObject().activeSelf());
  EXPECT_EQ(factory->PooledCount(), 1);
}

TEST(BulletContral, AppearThenDisappearLeavesTheModelAtScaleZero) {
  RegisterAllTypes();
  engine::testing::TestWorld w;
  auto* model = w.CreateWith<BulletContral>("Rocket");
  // Starting at 0.5 makes both messages change the scale, so neither check can pass by accident.
  model->transform().SetLocalScale(glm::vec3(0.5f));
  engine::LogCapture log;
  model->gameObject().SendMessage("Appear");
  EXPECT_EQ(model->transform().localScale(), glm::vec3(1.0f));
  model->gameObject().SendMessage("Disappear");
  EXPECT_EQ(model->transform().localScale(), glm::vec3(0.0f));
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"Appear", "Disappear"}));
}

}  // namespace

namespace {

TEST(BoxTrap, ATrapTakesTheChosenBoxsPlaceMaterialAndSecondUVsAndTheDumpListsTheMesh) {
  RegisterAllTypes();
  engine::testing::TestWorld w{weapons_test::FixtureOptions(1.0 / 60.0)};
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  mesh->SetUV({{0, 0}, {1, 0}, {1, 1}});
  mesh->SetUV2({{0.5f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.5f}});
  mesh->SetTriangles({0, 1, 2});
  auto material = std::make_shared<engine::Material>("Velmora/Unlit");

  engine::GameObject* scenery = w.Create("Crate");
  scenery->transform().SetPosition({4, 0, 2});
  scenery->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  scenery->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);

  engine::GameObject* tool = w.Create("Trap");
  // The tool sleeps until its mesh, boxes and prefab are set and the log capture is open, because
  // the mesh is dumped once it starts.
  tool->SetActive(false);
  auto* trap = tool->AddComponent<BoxTrap>();
  tool->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  // With a single candidate the choice of box is certain.
  trap->ExchangeBoxes = {engine::Ref<engine::GameObject>(scenery)};
  trap->newBoxprefab = engine::Resources::Load<engine::Prefab>("weapons/TrapBox");
  engine::LogCapture log;
  tool->SetActive(true);
  w.Step();
  const auto lines = log.Texts(engine::LogLevel::Info);
  // One line gives the name and vertex count, then one follows per vertex: index, position, second
  // UV, first UV. Values are rounded to one decimal, so 0.75 is printed as 0.8.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Trap  3");
  EXPECT_EQ(lines[3], "2 (1.0, 1.0, 0.0) (0.8, 0.5) (1.0, 1.0)");

  engine::GameObject* box = trap->GenerateTrap();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->transform().position(), glm::vec3(4, 0, 2));
  EXPECT_EQ(box->GetComponent<engine::MeshRenderer>()->sharedMaterial(), material);
  EXPECT_EQ(box->GetComponent<engine::MeshFilter>()->sharedMesh()->uv2(), mesh->uv2());
  // The chosen box is merely copied from and stays active.
  EXPECT_TRUE(scenery->activeSelf());
}

}  // namespace
