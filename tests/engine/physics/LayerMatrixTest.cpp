// The layer collision matrix: set in code, from the content file, and changed at run time.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

// Both balls start at height 3 with centres 4 apart, so they cannot touch each other and differ in
// what matters here only by layer. The floor's top is at 0.5, which stops Rock with its centre at
// 1.0, while Shell falls freely for 1.5 s, about 11 m.
TEST(LayerMatrix, IgnoredPairNeverTouchesWhileOtherPairsDo) {
  TestWorld w;
  std::vector<std::string> log;
  MakeBox(w, "Floor", {0, 0, 0}, {20, 1, 20}, LayerMask::Ground)->AddComponent<ContactRecorder>()->log = &log;
  Rigidbody* shell = MakeBall(w, "Shell", {0, 3, 0}, 0.5f, LayerMask::Bullet);
  Rigidbody* rock = MakeBall(w, "Rock", {4, 3, 0}, 0.5f, LayerMask::Default);
  Physics::IgnoreLayerCollision(LayerMask::Bullet, LayerMask::Ground);
  // Set as (Bullet, Ground) and read as (Ground, Bullet): the order of the two layers must not
  // matter.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(LayerMask::Ground, LayerMask::Bullet));

  w.StepSeconds(1.5f);

  EXPECT_LT(shell->transform().position().y, -2.0f);  // fell through
  EXPECT_NEAR(rock->transform().position().y, 1.0f, 0.03f);
  // Only the floor has a recorder, so a contact with Shell would show up as the other object's
  // name in one of the floor's lines.
  EXPECT_TRUE(Matching(log, "Shell").empty());
  EXPECT_EQ(Matching(log, "Floor CollisionEnter Rock").size(), 1u);
}

TEST(LayerMatrix, RestingBodyDropsThroughOnceItsLayerIsIgnoredAndHearsTheExit) {
  TestWorld w;
  std::vector<std::string> log;
  MakeBox(w, "Floor", {0, 0, 0}, {20, 1, 20}, LayerMask::Ground);
  Rigidbody* body = MakeBall(w, "Body", {0, 1.0f, 0}, 0.5f, LayerMask::Enemybody);
  body->gameObject().AddComponent<ContactRecorder>()->log = &log;
  // The pair is ignored from the start, but the body is still on Enemybody, so the floor holds it
  // until its own layer changes.
  Physics::IgnoreLayerCollision(LayerMask::DeadEnemy, LayerMask::Ground);
  w.StepSeconds(0.5f);
  ASSERT_EQ(Matching(log, "Body CollisionEnter Floor").size(), 1u);

  body->gameObject().SetLayer(LayerMask::DeadEnemy);
  w.StepSeconds(0.5f);

  EXPECT_EQ(Matching(log, "Body CollisionExit Floor").size(), 1u);
  // From 1.0, half a second of free fall covers about 1.2 m, which takes the centre to about -0.2.
  EXPECT_LT(body->transform().position().y, 0.0f);
}

TEST(LayerMatrix, ContentFileSetsPairsAndGravityAndReportsBadEntries) {
  // The capture must exist before the world, because the content file is read and its bad entries
  // are logged while the world is built.
  LogCapture capture;
  TestWorldOptions options;
  options.contentRoot = TestWorld::FixturesDir() / "physics";
  TestWorld w(options);

  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(LayerMask::Bullet, LayerMask::Player));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(LayerMask::Enemybullet, LayerMask::Enemybody));
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(LayerMask::DeadEnemy, LayerMask::DeadEnemy));
  // A pair that must go on colliding, so a loader that ignored every pair would fail here.
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(LayerMask::Bullet, LayerMask::Enemybody));
  EXPECT_EQ(Physics::gravity(), glm::vec3(0, -20, 0));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "[\"Player\",\"Nowhere\"] is not a pair of known layers"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "[40,8] is not a pair of known layers"));

  Rigidbody* ball = MakeBall(w, "Ball", {0, 0, 0});
  w.StepSeconds(1.0f);
  EXPECT_NEAR(ball->transform().position().y, -10.0f, 0.5f);  // half of 20 t^2
}

TEST(LayerMatrix, UnreadableContentFileIsAnErrorAndKeepsDefaults) {
  TestWorld w;
  LogCapture capture;
  auto* physics = w->GetSystem<PhysicsSystem>();
  // A file that is not a JSON object and a file that is absent both return false, each with its
  // own message, and neither may disturb the gravity and matrix already in force.
  EXPECT_FALSE(physics->LoadSettings(TestWorld::FixturesDir() / "physics" / "broken.json"));
  EXPECT_FALSE(physics->LoadSettings(TestWorld::FixturesDir() / "physics" / "missing.json"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken.json' are not a JSON object"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "missing.json' cannot be read"));
  EXPECT_EQ(Physics::gravity(), glm::vec3(0, -9.81f, 0));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(LayerMask::Bullet, LayerMask::Enemybody));
}

}  // namespace
}  // namespace physics_test
