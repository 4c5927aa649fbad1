// Ray casts: nearest hit, layer masks, the caster's own collider, layer changes at run time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

// A shooter on "Player" at the origin; an enemy at x 5 and a wall at x 10 to its right.
struct Range {
  TestWorld w;
  GameObject* shooter = nullptr;
  GameObject* enemy = nullptr;
  GameObject* wall = nullptr;
  // Shots along +x from here start at x 0, so a hit's distance equals its x coordinate.
  const glm::vec3 muzzle{0, 1, 0};  // inside the shooter's capsule

  // The boxes are 1 wide, so their near faces are at x 4.5 and 9.5, and both cross the muzzle's
  // height of 1. Gravity is off for the shooter so that it stays in place in tests that step the
  // world.
  Range() {
    shooter = w.Create("Shooter");
    shooter->SetLayer(LayerMask::Player);
    auto* capsule = shooter->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 1, 0});
    shooter->AddComponent<Rigidbody>()->SetUseGravity(false);
    enemy = MakeBox(w, "Enemy", {5, 1, 0}, {1, 2, 1}, LayerMask::Enemybody);
    wall = MakeBox(w, "Wall", {10, 1, 0}, {1, 4, 4}, LayerMask::Ground);
  }
};

struct MaskCase {
  const char* name;
  int mask;
  const char* hit;  // null: no hit
  // Not read when hit is null.
  float distance;
  friend void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }
};

class RayMask : public ::testing::TestWithParam<MaskCase> {};

// Casts from inside the shooter's capsule through the enemy towards the wall, so the mask alone
// decides which collider is reported.
TEST_P(RayMask, HitsTheNearestColliderOnTheMaskedLayers) {
  Range r;
  RaycastHit hit;
  bool found = Physics::Raycast(r.muzzle, {1, 0, 0}, hit, Physics::Infinity, GetParam().mask);
  // On a miss there is no collider to look at, so the case ends before the checks on hit.
  if (!GetParam().hit) {
    EXPECT_FALSE(found);
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.collider->gameObject().name(), GetParam().hit);
  EXPECT_NEAR(hit.distance, GetParam().distance, 1e-3f);
  EXPECT_NEAR(hit.point.x, GetParam().distance, 1e-3f);
  // The normal faces back against the ray, out of the box's left side.
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  EXPECT_EQ(hit.gameObject()->name(), GetParam().hit);
}

// Enemy's distance is 5 - 0.5 and Wall's is 10 - 0.5. GroundOnly has to pass through the enemy,
// which stands in front but is outside the mask. The last two cases expect no hit: one because the
// only collider on the layer holds the muzzle, the other because a name that is no known layer
// must not select any of the three objects.
INSTANTIATE_TEST_SUITE_P(
    Physics, RayMask,
    ::testing::Values(MaskCase{"PlayerShot",
                               LayerMask::GetMask({"Enemybody", "Ground", "Robot", "Protect", "Robotbody"}), "Enemy",
                               4.5f},
                      MaskCase{"GroundOnly", LayerMask::GetMask({"Ground"}), "Wall", 9.5f},
                      // The shooter's own capsule holds the muzzle: it is skipped, not hit at distance 0.
                      MaskCase{"Everything", Physics::AllLayers, "Enemy", 4.5f},
                      MaskCase{"OwnLayerOnly", LayerMask::GetMask({"Player"}), nullptr, 0.0f},
                      MaskCase{"UnknownLayerName", LayerMask::GetMask({"EnemyBullet"}), nullptr, 0.0f}),
    [](const ::testing::TestParamInfo<MaskCase>& p) { return std::string(p.param.name); });

struct ShapeCase {
  const char* name;
  // Gives the bare target its collider, and its rotation or scale first where the case needs one.
  std::function<void(GameObject&)> build;
  glm::vec3 origin, direction;
  float distance;  // < 0: no hit
  glm::vec3 normal;
  friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class RayShape : public ::testing::TestWithParam<ShapeCase> {};

// The target stays at the world origin and the ray is cast without a step in between, so a
// collider has to be visible to queries as soon as it is added.
TEST_P(RayShape, EntersWhereTheShapeIs) {
  TestWorld w;
  GameObject* go = w.Create("Target");
  GetParam().build(*go);
  RaycastHit hit;
  bool found = Physics::Raycast(GetParam().origin, GetParam().direction, hit, 100.0f, Physics::AllLayers);
  if (GetParam().distance < 0) {
    EXPECT_FALSE(found);
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_NEAR(hit.distance, GetParam().distance, 1e-4f);
  // The length of the difference checks direction and unit length together, as the expected
  // normals are unit vectors.
  EXPECT_NEAR(glm::length(hit.normal - GetParam().normal), 0.0f, 1e-4f);
}

// Half the diagonal of a unit square, about 0.707: how far a unit box turned by 45 degrees reaches
// along x.
const float kHalfDiagonal = std::sqrt(0.5f);

// CapsuleCapFromAbove in numbers: the upper cap is a sphere of radius 0.5 centred at y 0.5. At x
// 0.3 its surface is sqrt(0.25 - 0.09) = 0.4 higher, at y 0.9, so a ray from y 5 travels 4.1. The
// normal is (0.3, 0.4) / 0.5 = (0.6, 0.8). BoxMissedBeside passes at y 0.6, just over the box's
// top at 0.5.
INSTANTIATE_TEST_SUITE_P(Physics, RayShape,
                         ::testing::Values(ShapeCase{"BoxTurned45",
                                                     [](GameObject& go) {
                                                       // The ray meets the edge between two faces at x
                                                       // -0.707, after about 4.293. The expected normal
                                                       // belongs to the box's local +y face, which this
                                                       // turn points up and to the left.
                                                       go.transform().SetRotation(Quaternion::Euler(0, 0, 45));
                                                       go.AddComponent<BoxCollider>();
                                                     },
                                                     {-5, 0, 0},
                                                     {1, 0, 0},
                                                     5.0f - kHalfDiagonal,
                                                     {-kHalfDiagonal, kHalfDiagonal, 0}},
                                           ShapeCase{"ScaledSphere",
                                                     [](GameObject& go) {
                                                       // A sphere stays round and takes the largest scale:
                                                       // radius 0.5 * 3 = 1.5, hit after 5 - 1.5 = 3.5. The
                                                       // ray runs along z, where the scale is 1, so a
                                                       // stretched ellipsoid would give 4.5 instead.
                                                       go.transform().SetLocalScale({1, 3, 1});
                                                       go.AddComponent<SphereCollider>();
                                                     },
                                                     {0, 0, -5},
                                                     {0, 0, 1},
                                                     3.5f,
                                                     {0, 0, -1}},
                                           ShapeCase{"CapsuleCapFromAbove",
                                                     [](GameObject& go) { go.AddComponent<CapsuleCollider>(); },
                                                     {0.3f, 5, 0},
                                                     {0, -1, 0},
                                                     4.0f + 0.5f - std::sqrt(0.25f - 0.09f),
                                                     {0.6f, 0.8f, 0}},
                                           ShapeCase{"CapsuleLyingAlongX",
                                                     [](GameObject& go) {
                                                       // Direction 0 lays the capsule along x. Its tip is
                                                       // then 1 from the centre, giving 5 - 1 = 4, where an
                                                       // upright one would be hit at its radius, after 4.5.
                                                       go.AddComponent<CapsuleCollider>()->SetDirection(0);
                                                     },
                                                     {-5, 0, 0},
                                                     {1, 0, 0},
                                                     4.0f,
                                                     {-1, 0, 0}},
                                           // From inside the capsule, up its axis: the cap is not hit from within.
                                           ShapeCase{"CapsuleFromInside",
                                                     [](GameObject& go) { go.AddComponent<CapsuleCollider>(); },
                                                     {0, 0, 0},
                                                     {0, 1, 0},
                                                     -1.0f,
                                                     {0, 0, 0}},
                                           ShapeCase{"BoxMissedBeside",
                                                     [](GameObject& go) { go.AddComponent<BoxCollider>(); },
                                                     {-5, 0.6f, 0},
                                                     {1, 0, 0},
                                                     -1.0f,
                                                     {0, 0, 0}}),
                         [](const ::testing::TestParamInfo<ShapeCase>& p) { return std::string(p.param.name); });

// The enemy's face is 4.5 away, so limits of 4.4 and 4.6 lie just short of it and just past it.
TEST(Physics, RaycastStopsAtMaxDistanceAndRaycastAllSortsHits) {
  Range r;
  EXPECT_FALSE(Physics::Raycast(r.muzzle, {1, 0, 0}, 4.4f, Physics::AllLayers));
  EXPECT_TRUE(Physics::Raycast(r.muzzle, {2, 0, 0}, 4.6f, Physics::AllLayers));  // direction need not be unit

  auto hits = Physics::RaycastAll(r.muzzle, {1, 0, 0}, 100.0f, Physics::AllLayers);
  // Two and not three: the shooter's capsule around the muzzle is left out here as well.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "Enemy");
  EXPECT_EQ(hits[1].collider->gameObject().name(), "Wall");
  EXPECT_NEAR(hits[1].distance, 9.5f, 1e-3f);

  // A zero vector has no direction to normalise and must count as a miss, even with a collider
  // around the origin.
  EXPECT_FALSE(Physics::Raycast(r.muzzle, {0, 0, 0}, 100.0f, Physics::AllLayers));
}

// The shooter's layer moves out of the enemies' mask and back. While it is out, the ray has to go
// on to the wall behind.
TEST(Physics, LayerChangeAtRunTimeChangesWhatEnemyRaysHit) {
  Range r;
  // An enemy muzzle at x 5 firing left at the shooter, with the enemies' mask.
  const int enemyMask = LayerMask::GetMask({"Player", "Ground"});
  const glm::vec3 enemyMuzzle{4, 1, 0};
  MakeBox(r.w, "BackWall", {-6, 1, 0}, {1, 4, 4}, LayerMask::Ground);
  RaycastHit hit;

  ASSERT_TRUE(Physics::Raycast(enemyMuzzle, {-1, 0, 0}, hit, 50.0f, enemyMask));
  EXPECT_EQ(hit.collider->gameObject().name(), "Shooter");
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);  // capsule radius 0.5

  // Robot is not in the mask. No step runs before the next cast, so the new layer must take effect
  // for queries at once.
  r.shooter->SetLayer(LayerMask::Robot);  // crouching
  ASSERT_TRUE(Physics::Raycast(enemyMuzzle, {-1, 0, 0}, hit, 50.0f, enemyMask));
  EXPECT_EQ(hit.collider->gameObject().name(), "BackWall");

  r.shooter->SetLayer(LayerMask::Player);
  r.w.Step();
  ASSERT_TRUE(Physics::Raycast(enemyMuzzle, {-1, 0, 0}, hit, 50.0f, enemyMask));
  EXPECT_EQ(hit.collider->gameObject().name(), "Shooter");
}

// Moving a transform does not move its collider for queries until a sync or a physics step. The
// enemy's near face is 0.5 before its centre, so centres at 7 and 8 give 6.5 and 7.5.
TEST(Physics, StaticColliderMovedByItsTransformIsHitWhereItNowIs) {
  Range r;
  r.enemy->transform().SetPosition({7, 1, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(r.muzzle, {1, 0, 0}, hit, 50.0f, Physics::AllLayers));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);  // not yet synced: the query sees the last step

  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast(r.muzzle, {1, 0, 0}, hit, 50.0f, Physics::AllLayers));
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);

  r.enemy->transform().SetPosition({8, 1, 0});
  // Frames are shorter than the fixed step, so a single frame may hold no physics step; two
  // together are long enough for one.
  r.w.Step(2);  // a step syncs too
  ASSERT_TRUE(Physics::Raycast(r.muzzle, {1, 0, 0}, hit, 50.0f, Physics::AllLayers));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

TEST(Physics, TriggersAreHitUnlessQueriesSkipThem) {
  Range r;
  // Its near face is at x 1.5, in front of the enemy, so it is the nearest hit whenever triggers
  // count.
  MakeBox(r.w, "Pickup", {2, 1, 0}, {1, 1, 1}, LayerMask::Default, true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(r.muzzle, {1, 0, 0}, hit, 50.0f, Physics::AllLayers));
  EXPECT_EQ(hit.collider->gameObject().name(), "Pickup");

  // Applies to the very next query, and the ray passes through the pickup to the enemy.
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast(r.muzzle, {1, 0, 0}, hit, 50.0f, Physics::AllLayers));
  EXPECT_EQ(hit.collider->gameObject().name(), "Enemy");
}

}  // namespace
}  // namespace physics_test
