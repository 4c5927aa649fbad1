// Bodies under gravity, velocities, frozen axes, kinematic bodies and the fixed step.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physics_test {
namespace {

TEST(Rigidbody, FallingBodyComesToRestOnABoxAndReportsTheImpact) {
  TestWorld w;
  std::vector<std::string> log;
  GameObject* ground = MakeBox(w, "Ground", {0, 0, 0}, {10, 1, 10});
  ground->AddComponent<ContactRecorder>()->log = &log;
  Rigidbody* ball = MakeBall(w, "Ball", {0, 5, 0});
  auto* rec = ball->gameObject().AddComponent<ContactRecorder>();
  rec->log = &log;
  glm::vec3 impact{0.0f};
  rec->react = [&](const std::string& hook, Collider&) {
    if (hook == "CollisionEnter") impact = rec->lastCollision.relativeVelocity;
  };

  w.StepSeconds(3.0f);

  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.03f);  // ground top 0.5 + radius 0.5
  EXPECT_NEAR(glm::length(ball->velocity()), 0.0f, 0.05f);
  EXPECT_EQ(rec->Count("CollisionEnter"), 1);
  EXPECT_EQ(rec->Count("CollisionExit"), 0);
  EXPECT_GT(rec->Count("CollisionStay"), 10);
  EXPECT_EQ(Matching(log, "Ground CollisionEnter Ball").size(), 1u);

  // Seen from the ball, the ground comes up at the speed of a 4 m fall (within a step of gravity).
  EXPECT_NEAR(impact.y, std::sqrt(2.0f * 9.81f * 4.0f), 0.4f);
  EXPECT_NEAR(impact.x, 0.0f, 1e-4f);
  const Collision& stay = rec->lastCollision;
  EXPECT_EQ(stay.gameObject, ground);
  EXPECT_EQ(stay.rigidbody, nullptr);
  ASSERT_FALSE(stay.contacts.empty());
  EXPECT_NEAR(stay.contacts.front().normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(stay.contacts.front().point.y, 0.5f, 0.03f);
}

TEST(Rigidbody, BodyAsleepOnTheGroundFallsWhenTheGroundGoes) {
  TestWorld w;
  GameObject* ground = MakeBox(w, "Ground", {0, 0, 0}, {10, 1, 10});
  Rigidbody* ball = MakeBall(w, "Ball", {0, 1.0f, 0});
  w.StepSeconds(4.0f);  // long enough to fall asleep
  ASSERT_NEAR(ball->transform().position().y, 1.0f, 0.03f);

  ground->SetActive(false);
  w.StepSeconds(0.5f);

  EXPECT_LT(ball->transform().position().y, 0.0f);
}

TEST(Rigidbody, RelativeVelocityIsTheOtherSideSeenFromThisOne) {
  TestWorld w;
  std::vector<std::string> log;
  Rigidbody* ball = MakeBall(w, "Ball", {0, 0, 0});
  glm::vec3 seen{0.0f};
  auto* rec = ball->gameObject().AddComponent<ContactRecorder>();
  rec->log = &log;
  rec->react = [&](const std::string& hook, Collider&) {
    if (hook == "CollisionEnter") seen = rec->lastCollision.relativeVelocity;
  };
  Rigidbody* top = MakeBall(w, "Top", {0, 1.2f, 0});
  top->SetUseGravity(false);
  top->SetVelocity({0, -2, 0});
  ball->SetUseGravity(false);
  ball->SetVelocity({0, 3, 0});

  w.StepSeconds(0.5f);

  // Both move toward each other: the other side approaches at 5 from above, seen from the ball.
  EXPECT_NEAR(seen.y, -5.0f, 0.05f);
  EXPECT_NEAR(glm::length(seen), 5.0f, 0.05f);
}

struct SpeedCase {
  float timeScale;
  float expectedX;
  friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << "time scale " << c.timeScale; }
};

class VelocityPerFrame : public ::testing::TestWithParam<SpeedCase> {};

// Sets the body's velocity in every Update, the way the game's controllers move bodies.
class Mover : public Component {
 public:
  glm::vec3 velocity{0.0f};
  void Update() override { GetComponent<Rigidbody>()->SetVelocity(velocity); }
};

TEST_P(VelocityPerFrame, MovesAtTheSetSpeedInScaledTime) {
  TestWorld w;
  Rigidbody* body = MakeBall(w, "Runner", {0, 0, 0});
  body->SetUseGravity(false);
  body->SetVelocity({3, 0, 0});
  body->gameObject().AddComponent<Mover>()->velocity = {3, 0, 0};
  Time::SetTimeScale(GetParam().timeScale);
  auto* physics = w->GetSystem<PhysicsSystem>();

  w.Step(60);  // one second of frames

  EXPECT_NEAR(body->transform().position().x, GetParam().expectedX, 0.061f);  // within one step
  EXPECT_NEAR(body->velocity().x, 3.0f, 1e-4f);
  // Catching up to scaled time never takes more steps than the scaled time holds.
  EXPECT_LE(physics->stepCount(), static_cast<int64_t>(GetParam().timeScale * 50.0f) + 1);
}

INSTANTIATE_TEST_SUITE_P(Rigidbody, VelocityPerFrame,
                         ::testing::Values(SpeedCase{1.0f, 3.0f}, SpeedCase{0.5f, 1.5f}, SpeedCase{2.0f, 6.0f},
                                           SpeedCase{0.00001f, 0.0f}));

TEST(Rigidbody, FrozenZAndRotationHoldOnASlopeThatPushesSideways) {
  TestWorld w;
  GameObject* slope = MakeBox(w, "Slope", {0, 0, 0}, {10, 1, 10});
  slope->transform().SetRotation(Quaternion::Euler(25, 0, 15));  // tilted about x and z
  GameObject* go = w.Create("Soldier");
  go->transform().SetPosition({0.5f, 3, 2});
  go->AddComponent<CapsuleCollider>();
  auto* body = go->AddComponent<Rigidbody>();
  body->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
  body->SetVelocity({1, 0, 4});  // z is ignored

  w.StepSeconds(2.0f);

  EXPECT_EQ(go->transform().position().z, 2.0f);
  EXPECT_EQ(body->velocity().z, 0.0f);
  glm::quat r = go->transform().rotation();
  EXPECT_NEAR(std::fabs(r.w), 1.0f, 1e-6f);
  EXPECT_LT(go->transform().position().y, 2.0f);  // it fell and slid
  EXPECT_NE(go->transform().position().x, 0.5f);
}

TEST(Rigidbody, KinematicBodyFollowsItsTransformAndPushesADynamicOne) {
  TestWorld w;
  GameObject* pusher = MakeBox(w, "Pusher", {-2, 0, 0}, {1, 1, 1});
  auto* kinematic = pusher->AddComponent<Rigidbody>();
  kinematic->SetIsKinematic(true);
  Rigidbody* ball = MakeBall(w, "Ball", {0, 0, 0});
  ball->SetUseGravity(false);

  for (int i = 0; i < 60; ++i) {
    pusher->transform().Translate({0.05f, 0, 0});
    w.Step();
  }

  EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-4f);  // physics never moves it
  EXPECT_GT(ball->transform().position().x, 1.9f);             // pushed ahead of the box
}

TEST(Rigidbody, VelocitySetWhileInactiveStartsTheBodyWhenActivated) {
  TestWorld w;
  Rigidbody* bullet = MakeBall(w, "Bullet", {0, 0, 0}, 0.1f);
  bullet->SetUseGravity(false);
  bullet->gameObject().SetActive(false);
  bullet->transform().SetPosition({5, 0, 0});
  bullet->SetVelocity({10, 0, 0});
  bullet->gameObject().SetActive(true);

  w.StepSeconds(0.5f);

  EXPECT_NEAR(bullet->transform().position().x, 10.0f, 0.21f);
}

TEST(Rigidbody, BodyAndCollidersComeFromSceneFields) {
  TestWorld w;
  ASSERT_TRUE(w.LoadSceneFile(TestWorld::FixturesDir() / "physics" / "Drop.scene.json"));
  GameObject* crate = GameObject::Find("Crate");
  ASSERT_NE(crate, nullptr);
  auto* body = crate->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
  EXPECT_FLOAT_EQ(body->mass(), 2.5f);

  w.StepSeconds(2.0f);

  // The sphere's bottom is the object's origin (radius 1, centred 1 above it): it rests on the floor's top.
  EXPECT_NEAR(crate->transform().position().y, 0.0f, 0.03f);
  EXPECT_NEAR(crate->transform().position().x, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
