/*
 * Checks what a shot does once it leaves a weapon: the damage drawn, what a ray, knife stroke or
 * blast hurts, the effects, sounds and log lines a ray causes, and the reuse of bullets. Apart
 * from the plain damage test, the cases share a fixture that supplies the world, the factory, the
 * player and a record of played sounds. A ray test places a target, steps the world, fires, then
 * reads hit points, scene objects or the log. Equal damage bounds make the draw exact: 10 and 10
 * give 9.
 */
#include <gtest/gtest.h>

#include <set>

#include "soldier/projectiles/Bomb.h"
#include "soldier/projectiles/BulletCollider.h"
#include "tests/soldier/WeaponsFixture.h"

namespace {

using engine::LayerMask;
using weapons_test::WeaponsTest;

// The draw runs from down - 1 up to, but not including, up: 10 and 20 give 9 to 19, and 5 and 5
// can only give 4. With 30 and 5 the start becomes 29, above the other end, so the range is turned
// round and 28 is the highest value.
TEST(BulletSystemDamage, DrawsFromOneBelowTheLowerBoundToBelowTheUpperAndOrdersReversedBounds) {
  engine::testing::TestWorld w;
  struct Case {
    int down, up, lowest, highest;
  };
  // Reversed bounds (a lower end above the upper one) are drawn between the two ends.
  const Case cases[] = {{10, 20, 9, 19}, {5, 5, 4, 4}, {30, 5, 5, 28}, {1, 1, 0, 0}};
  for (const Case& c : cases) {
    std::set<int> seen;
    // The widest case has 24 possible values, so if they are about equally likely, 2000 draws all
    // but surely include both ends; far fewer would make the check fail at random.
    for (int i = 0; i < 2000; ++i) seen.insert(BulletSystem::DrawDamage(c.down, c.up));
    EXPECT_EQ(*seen.begin(), c.lowest) << c.down << ".." << c.up;
    EXPECT_EQ(*seen.rbegin(), c.highest) << c.down << ".." << c.up;
  }
}

TEST_F(WeaponsTest, InstanceFindsTheSceneComponentOrAddsOneToTheBulletSystemObject) {
  EXPECT_EQ(BulletSystem::Instance(), factory);
  // Only the component goes; its object stays in the scene, so the next lookup can add a new
  // component to it.
  engine::DestroyImmediate(factory);
  BulletSystem* added = BulletSystem::Instance();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(&added->gameObject(), engine::GameObject::Find("BulletSystem"));
  // Built at once, so a ray shot through a freshly added factory is masked.
  EXPECT_EQ(added->RayEnemyLayerMask, (1 << LayerMask::Player) | (1 << LayerMask::Ground));

  // Without that object there is nowhere to add the component, and the result is null with an info
  // line.
  engine::DestroyImmediate(engine::GameObject::Find("BulletSystem"));
  engine::LogCapture log;
  EXPECT_EQ(BulletSystem::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No BulletSystem  Sceneling!"));
}

TEST_F(WeaponsTest, RaysHitByTheShootersMaskAndReturnTheDistanceOrZero) {
  PropertyBase* friendly = Target("Friend", {3, 1, 0}, LayerMask::Player);
  PropertyBase* enemy = Target("Enemy", {6, 1, 0}, LayerMask::Enemybody);
  w.Step();
  const glm::vec3 muzzle(0, 1, 0), right(1, 0, 0);

  // A player's shot passes the friend and hits the enemy; the ray starts one unit behind the muzzle.
  const float d = factory->CreateRay(muzzle, right, "Bullet", 10, 10, 0.0f);
  // The ray starts at x = -1 and meets the near face of the target centred on 6 at 5.5, hence 6.5.
  // Measured from the muzzle itself it would be 5.5.
  EXPECT_NEAR(d, 6.5f, 1e-3f);
  EXPECT_EQ(enemy->CurrentHP, 91);
  EXPECT_EQ(friendly->CurrentHP, 100);

  // Any other layer name, a wrong capital included, shoots with the enemy mask.
  for (const char* layer : {"Enemybullet", "EnemyBullet"}) {
    EXPECT_NEAR(factory->CreateRay(muzzle, right, layer, 10, 10, 0.0f), 3.5f, 1e-3f) << layer;
  }
  EXPECT_EQ(friendly->CurrentHP, 82);

  // Nothing stands to the left, and a miss is reported as zero.
  EXPECT_EQ(factory->CreateRay(muzzle, glm::vec3(-1, 0, 0), "Bullet", 10, 10, 0.0f), 0.0f);
  EXPECT_EQ(factory->CreateRay(muzzle, right, "Bullet", 10, 10, 0.0f),
            factory->CreateRay(muzzle, right, "Bullet", 10, 10, 0.0f));
}

TEST_F(WeaponsTest, ARayDoublesItsDamageWhenTheSpecialDrawIsBelowTheRate) {
  PropertyBase* enemy = Target("Enemy", {4, 1, 0}, LayerMask::Enemybody, 10000);
  w.Step();
  // Bounds of 6 give 5 a hit. With a rate of 0 no draw can be below it, so twenty hits take 100;
  // with a rate of 1 each hit doubles to 10 and they take 200.
  for (int i = 0; i < 20; ++i) factory->CreateRay({0, 1, 0}, {1, 0, 0}, "Bullet", 6, 6, 0.0f);
  EXPECT_EQ(enemy->CurrentHP, 10000 - 20 * 5);
  enemy->CurrentHP = 10000;
  for (int i = 0; i < 20; ++i) factory->CreateRay({0, 1, 0}, {1, 0, 0}, "Bullet", 6, 6, 1.0f);
  EXPECT_EQ(enemy->CurrentHP, 10000 - 20 * 10);
}

TEST_F(WeaponsTest, ARayIntoADustSurfaceWithHitPointsLogsTheDustLine) {
  // The crate has hit points and the wall has none, though both are on the same layer; their
  // heights of 1 and -5 let each ray meet just one of them.
  Target("Crate", {4, 1, 0}, LayerMask::Ground);
  Wall("Street", {4, -5, 0}, LayerMask::Ground);
  w.Step();
  engine::LogCapture log;
  factory->CreateRay({0, -5, 0}, {1, 0, 0}, "Bullet", 10, 10, 0.0f);
  EXPECT_EQ(log.Count(BulletSystem::kDustText), 0);
  factory->CreateRay({0, 1, 0}, {1, 0, 0}, "Bullet", 10, 10, 0.0f);
  EXPECT_EQ(log.Count(BulletSystem::kDustText), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "9"));
}

TEST_F(WeaponsTest, ARayRaisesDustBloodOrSparksByTheRawLayerIndexOfWhatItHits) {
  struct Case {
    int layer;
    bool hitPoints;
    const char* shooter;
    const char* effect;  // null: none
  };
  const Case cases[] = {
      {LayerMask::Ground, true, "Bullet", "Dust(Clone)"},     {LayerMask::Ground, false, "Bullet", "Dust(Clone)"},
      {LayerMask::Enemybody, true, "Bullet", "Blood(Clone)"}, {LayerMask::Robotbody, true, "Bullet", "Metal(Clone)"},
      {LayerMask::Enemybody, false, "Bullet", nullptr},       {LayerMask::Player, true, "Enemybullet", nullptr},
  };
  const char* kinds[] = {"Dust(Clone)", "Blood(Clone)", "Metal(Clone)"};
  for (const Case& c : cases) {
    engine::GameObject* go =
        c.hitPoints ? &Target("Thing", {3, 1, 0}, c.layer)->gameObject() : Wall("Thing", {3, 1, 0}, c.layer);
    w.Step();
    // Effects of earlier cases may still be in the scene, so each case compares the counts before
    // and after its shot instead of totals.
    int before[3];
    for (int k = 0; k < 3; ++k) before[k] = Count(kinds[k]);
    EXPECT_GT(factory->CreateRay({0, 1, 0}, {1, 0, 0}, c.shooter, 10, 10, 0.0f), 0.0f);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(Count(kinds[k]) - before[k], c.effect && std::string(c.effect) == kinds[k] ? 1 : 0)
          << c.layer << " " << c.hitPoints << " " << kinds[k];
    engine::DestroyImmediate(go);
  }
}

TEST_F(WeaponsTest, ARayHitSoundsTheSurfacesTagOnBodiesAndDustSurfacesOnly) {
  struct Case {
    const char* tag;
    int layer;
    bool hitPoints;
    const char* sound;  // empty: silent
  };
  const Case cases[] = {
      {"Wood", LayerMask::Ground, false, "imp_bullet_Wood"},
      {"Flesh", LayerMask::Player, true, "imp_bullet_Flesh"},
      {"Untagged", LayerMask::Ground, true, ""},
      {"Glass", LayerMask::Player, false, ""},  // no hit points and no dust: nothing happens
  };
  for (const Case& c : cases) {
    engine::GameObject* go =
        c.hitPoints ? &Target("Thing", {3, 1, 0}, c.layer)->gameObject() : Wall("Thing", {3, 1, 0}, c.layer);
    go->SetTag(c.tag);
    w.Step();
    relayed->played.clear();
    EXPECT_NEAR(factory->CreateRay({0, 1, 0}, {1, 0, 0}, "Enemybullet", 10, 10, 0.0f), 3.5f, 1e-3f) << c.tag;
    // Comparing the whole list also catches a sound played twice, which a search for the name
    // would miss.
    const std::vector<std::string> expected = *c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{};
    EXPECT_EQ(relayed->played, expected) << c.tag;
    engine::DestroyImmediate(go);
  }
  relayed->played.clear();
  factory->CreateRay({0, 1, 0}, {1, 0, 0}, "Enemybullet", 10, 10, 0.0f);
  EXPECT_TRUE(relayed->played.empty());
}

TEST_F(WeaponsTest, TheKnifeHurtsOnlyAPlayerInFrontAndNearerThanTheRange) {
  auto* property = player->AddComponent<PropertyBase>();
  // The stroke aims at the player's chest, one unit above his position at the origin.
  struct Case {
    glm::vec3 from, direction;
    bool hurts;
  };
  // A stroke needs a positive dot product between its direction and the line to the chest, and a
  // distance below the range. The level case starts only 1 unit from the chest, well inside the
  // range of 2, so the zero dot product alone rejects it.
  const Case cases[] = {
      {{-1.5f, 1, 0}, {1, 0, 0}, true},    // in front, 1.5 away
      {{-1.5f, 1, 0}, {-1, 0, 0}, false},  // behind the striker
      {{0, 0, 0}, {1, 0, 0}, false},       // level: dot product 0
      {{-2, 1, 0}, {1, 0, 0}, false},      // exactly at the range
      {{-1.99f, 1, 0}, {1, 0, 0}, true},
  };
  for (const Case& c : cases) {
    property->CurrentHP = 100;
    factory->Knife(c.from, c.direction, 10, 10, 2.0f);
    EXPECT_EQ(property->CurrentHP, c.hurts ? 91 : 100) << c.from.x << "," << c.from.y;
  }
}

TEST_F(WeaponsTest, TheBlastHurtsThePlayerOnlyInsideItsRange) {
  auto* property = player->AddComponent<PropertyBase>();
  // The distance is taken to the chest, one unit up, which makes it 2.9 here. Taken to the
  // player's position at the origin it would be about 3.07, and this blast would miss too.
  factory->Explore({0, 1, 2.9f}, 10, 10, 3.0f);
  EXPECT_EQ(property->CurrentHP, 91);
  factory->Explore({0, 1, 3.0f}, 10, 10, 3.0f);
  EXPECT_EQ(property->CurrentHP, 91);
}

TEST_F(WeaponsTest, BulletsComeFromTheTemplateAndGoBackThroughThePoolWithANewDamageEachShot) {
  factory->CreateBullet({1, 2, 0}, {1, 0, 0}, glm::quat(1, 0, 0, 0), "Enemybullet", 10, 10, 7.0f);
  auto bullets = engine::FindObjectsOfType<BulletCollider>();
  ASSERT_EQ(bullets.size(), 1u);
  BulletCollider* bullet = bullets[0];
  engine::GameObject& go = bullet->gameObject();
  EXPECT_EQ(go.layer(), LayerMask::Enemybullet);
  EXPECT_EQ(bullet->hurtHP, 9.0f);
  EXPECT_EQ(go.GetComponent<engine::Rigidbody>()->velocity(), glm::vec3(7, 0, 0));

  factory->Recycle(&go);
  factory->Recycle(&go);  // two contacts in one step hand it back twice
  EXPECT_FALSE(go.activeSelf());
  // The second return must not add a second entry, or two later shots would be given the same
  // object.
  EXPECT_EQ(factory->PooledCount(), 1);

  factory->CreateBullet({-3, 1, 0}, {0, 1, 0}, glm::quat(1, 0, 0, 0), "Bullet", 30, 30, 2.0f);
  EXPECT_EQ(engine::FindObjectsOfType<BulletCollider>().size(), 1u);
  EXPECT_TRUE(go.activeInHierarchy());
  // A reused bullet still carries the last shot's position, layer, damage and velocity, so each
  // has to be written again; the second shot differs in all four to show it.
  EXPECT_EQ(go.transform().position(), glm::vec3(-3, 1, 0));
  EXPECT_EQ(go.layer(), LayerMask::Bullet);
  EXPECT_EQ(bullet->hurtHP, 29.0f);
  EXPECT_EQ(go.GetComponent<engine::Rigidbody>()->velocity(), glm::vec3(0, 2, 0));
  EXPECT_EQ(factory->PooledCount(), 0);

  // The pool was emptied: the next shot is a new bullet.
  factory->CreateBullet({0, 1, 0}, {1, 0, 0}, glm::quat(1, 0, 0, 0), "Bullet", 10, 10, 7.0f);
  EXPECT_EQ(engine::FindObjectsOfType<BulletCollider>().size(), 2u);
}

TEST_F(WeaponsTest, ThePoolTakesBackOnlyBullets) {
  engine::GameObject* rock = w.Create("Rock");
  engine::LogCapture log;
  factory->Recycle(rock);
  EXPECT_TRUE(rock->activeSelf());
  EXPECT_EQ(factory->PooledCount(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Rock is not a bullet"));
}

TEST_F(WeaponsTest, RocketsAreNewEachShotWithTheirDamageAndLaunchVelocity) {
  factory->CreateRPG({0, 1, 0}, {1, 0, 0}, glm::quat(1, 0, 0, 0), "Bullet", 40, 40, 12.0f);
  factory->CreateRPG({0, 1, 0}, {1, 0, 0}, glm::quat(1, 0, 0, 0), "Bullet", 40, 40, 12.0f);
  auto rockets = engine::FindObjectsOfType<Bomb>();
  ASSERT_EQ(rockets.size(), 2u);
  EXPECT_EQ(rockets[0]->hurtHp, 39.0f);
  EXPECT_EQ(rockets[0]->gameObject().layer(), LayerMask::Bullet);
  EXPECT_EQ(rockets[0]->GetComponent<engine::Rigidbody>()->velocity(), glm::vec3(12, 0, 0));
}

}  // namespace
