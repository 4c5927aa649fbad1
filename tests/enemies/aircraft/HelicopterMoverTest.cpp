// The helicopter mover: full speed towards a point, braking inside its braking distance,
// standing, and the standing start; the model's lean blend.
#include <cmath>

#include "enemies/aircraft/AnimationHelicopter.h"
#include "enemies/aircraft/HelicopterContral.h"
#include "tests/enemies/ai/InfantryFixture.h"

namespace aircraft_test {
namespace {

using Mover = HelicopterContral::STATE_CONTRAL;

// One physics step per frame, so the distances flown add up frame by frame.
engine::testing::TestWorldOptions OneStepAFrame() {
  // The tests below take a frame as 0.02 s, both in their tolerances and in the clock of the
  // standing start, so a change to this step has to be carried through to them.
  engine::testing::TestWorldOptions o = enemy_test::Options();
  o.fixedDeltaTime = 0.02;
  return o;
}

class HelicopterMoverTest : public enemy_test::InfantryTest {
 protected:
  // The world is built in the base constructor, so the step length has to be passed in here; SetUp
  // would be too late.
  HelicopterMoverTest() : InfantryTest(OneStepAFrame()) {}

  // With gravity off and rotation frozen, the velocity stays what the mover makes it. The
  // destination marker is not placed here, so a test that measures the distance to it has to
  // position it first.
  HelicopterContral* Helicopter(glm::vec3 at, bool withBody = true) {
    engine::GameObject* go = w.Create("Helicopter");
    go->transform().SetPosition(at);
    if (withBody) {
      auto* body = go->AddComponent<engine::Rigidbody>();
      body->SetUseGravity(false);
      body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    }
    auto* mover = go->AddComponent<HelicopterContral>();
    engine::GameObject* marker = w.Create("Destination");
    mover->DestinationT = &marker->transform();
    return mover;
  }
  // A model with the lean component over the clips named.
  AnimationHelicopter* LeanModel(std::initializer_list<const char*> clips) {
    // Nothing is looked up yet: the lean component finds its clips in the first step after this.
    // An empty list will do for a test that reads only the lean value.
    engine::GameObject* model = w.Create("Model");
    auto* animation = model->AddComponent<engine::Animation>();
    for (const char* clip : clips) animation->AddClip(engine::Resources::Load<engine::AnimationClip>(clip));
    return model->AddComponent<AnimationHelicopter>();
  }
  static float Speed(const HelicopterContral& mover) { return glm::length(mover.velocity()); }
};

// The expected vectors are the offset's direction times speed and accel. For {-30, -40, 0} the
// length is 50 and the direction (-0.6, -0.8, 0), so speed 10 gives (-6, -8, 0) and accel 4 gives
// (-2.4, -3.2, 0).
struct MoveCase {
  const char* what;
  glm::vec3 offset;
  float speed;
  float accel;
  glm::vec3 velocity;
  glm::vec3 acceleration;
  // Speed squared over twice the accel: 6 * 6 / (2 * 2) = 9. Each offset is longer than this,
  // which leaves a stretch at full speed before the braking.
  float braking;  // length of the braking distance
};

const MoveCase kMoves[] = {
    {"30 to the right, defaults", {30, 0, 0}, 5, 1, {5, 0, 0}, {1, 0, 0}, 12.5f},
    {"down and to the left", {-30, -40, 0}, 10, 4, {-6, -8, 0}, {-2.4f, -3.2f, 0}, 12.5f},
    {"towards the camera", {0, 0, -20}, 6, 2, {0, 0, -6}, {0, 0, -2}, 9.0f},
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(HelicopterMoverTest, FliesAtFullSpeedBrakesInsideItsBrakingDistanceAndStandsAtTheDestination) {
  for (const MoveCase& c : kMoves) {
    SCOPED_TRACE(c.what);
    const glm::vec3 start{0.0f, 20.0f, 0.0f};
    HelicopterContral* mover = Helicopter(start);
    // Speed and accel must be set before MoveTo, which derives the velocity, acceleration and
    // braking vectors from them at once.
    mover->m_velocityMag = c.speed;
    mover->accelerationMag = c.accel;
    mover->DestinationT->SetPosition(start + c.offset);
    mover->MoveTo(start + c.offset);

    EXPECT_EQ(mover->state, Mover::MOVE);
    ExpectNear(mover->m_velocity, c.velocity, 1e-4f);
    ExpectNear(mover->velocity(), c.velocity, 1e-4f);
    ExpectNear(mover->acceleration, c.acceleration, 1e-4f);
    // The mover keeps the braking distance as a vector along the flight: 12.5 at (-0.6, -0.8, 0)
    // is (-7.5, -10, 0).
    ExpectNear(mover->distance, c.braking * c.velocity / c.speed, 1e-3f);

    float brakeAt = -1.0f;
    float lastSpeed = 0.0f;
    for (int frame = 0; frame < 3000 && mover->state != Mover::STATIC; ++frame) {
      // Read before the step, so after the loop it holds the speed of the last frame before the
      // stop. The cap of 3000 frames is 60 s, while the longest case needs about 8.5 s.
      lastSpeed = Speed(*mover);
      w.Step();
      if (brakeAt < 0.0f && mover->state == Mover::DEC) brakeAt = mover->getDistance();
    }
    ASSERT_EQ(mover->state, Mover::STATIC);
    // The switch comes on the first frame inside the braking distance.
    EXPECT_LE(brakeAt, c.braking);
    // One frame at full speed is the most it can overshoot the switch point: at speed 5 that is
    // 0.1, so braking starts between 12.4 and 12.5.
    EXPECT_GT(brakeAt, c.braking - c.speed * 0.02f - 1e-3f);
    EXPECT_LE(lastSpeed, 0.1f + c.accel * 0.02f);
    EXPECT_EQ(mover->velocity(), glm::vec3(0.0f));
    // Braking from full speed takes the braking distance, give or take a frame of flight.
    EXPECT_LT(mover->getDistance(), c.speed * 0.02f + 0.05f);
  }
}

TEST_F(HelicopterMoverTest, AStandingStartReachesCruiseInItsTimeAndLeansWithTheSpeed) {
  for (const MoveCase& c : kMoves) {
    SCOPED_TRACE(c.what);
    HelicopterContral* mover = Helicopter({0.0f, 20.0f, 0.0f});
    mover->animationHelicopter = LeanModel({});
    mover->m_velocityMag = c.speed;
    mover->accelerationMag = c.accel;
    // MoveTo sets MOVE and full speed straight away, so the standing start is put in after it; the
    // other way round, MoveTo would overwrite it.
    mover->MoveTo(glm::vec3(0.0f, 20.0f, 0.0f) + c.offset);
    mover->state = Mover::ACC;
    mover->SetVelocity(glm::vec3(0.0f));

    const float toCruise = c.speed / c.accel;
    w.StepSeconds(toCruise / 2.0f);
    EXPECT_EQ(mover->state, Mover::ACC);
    // Speed grows evenly from zero, so half the time gives half the cruise speed and a lean of
    // 0.5.
    EXPECT_NEAR(mover->animationHelicopter->lean, 0.5f, 0.02f);
    const float took = [&] {
      // The clock starts at the half already flown; the 60 s limit ends the loop if cruise is
      // never reached.
      float t = toCruise / 2.0f;
      while (mover->state == Mover::ACC && t < 60.0f) {
        w.Step();
        t += 0.02f;
      }
      return t;
    }();
    EXPECT_EQ(mover->state, Mover::MOVE);
    EXPECT_NEAR(took, toCruise, 0.05f);
    ExpectNear(mover->velocity(), c.velocity, 1e-4f);
    // Half the cruise speed over the time to reach it: the braking distance.
    EXPECT_NEAR(glm::distance(mover->transform().position(), {0.0f, 20.0f, 0.0f}), c.braking, c.speed * 0.05f);
  }
}

// A zero offset has no length to normalise by. A NaN from such a division would fail these exact
// comparisons, because NaN equals nothing.
TEST_F(HelicopterMoverTest, MovingToItsOwnPositionGivesNoDirectionAtAll) {
  HelicopterContral* mover = Helicopter({3.0f, 20.0f, 1.0f});
  mover->MoveTo({3.0f, 20.0f, 1.0f});
  EXPECT_EQ(mover->m_velocity, glm::vec3(0.0f));
  EXPECT_EQ(mover->acceleration, glm::vec3(0.0f));
  EXPECT_EQ(mover->distance, glm::vec3(0.0f));
  EXPECT_EQ(mover->velocity(), glm::vec3(0.0f));
}

TEST_F(HelicopterMoverTest, WithoutARigidBodyItReadsStillAndNeverMoves) {
  HelicopterContral* mover = Helicopter({0.0f, 20.0f, 0.0f}, false);
  mover->DestinationT->SetPosition({30.0f, 20.0f, 0.0f});
  mover->MoveTo({30.0f, 20.0f, 0.0f});
  // Even the accelerating state, which would otherwise build up speed, must leave the position
  // exactly unchanged.
  mover->state = Mover::ACC;
  w.StepSeconds(2.0f);
  EXPECT_EQ(mover->velocity(), glm::vec3(0.0f));
  EXPECT_EQ(mover->transform().position(), glm::vec3(0.0f, 20.0f, 0.0f));
}

// The model's two lean poses: "Up" takes a positive lean, the braking state ("Down", also
// the idle state) a negative one.
TEST_F(HelicopterMoverTest, TheLeanWeightsUpOrTheBrakingPose) {
  AnimationHelicopter* lean = LeanModel({"Anim/Helicopter/Up", "Anim/Helicopter/Down"});
  w.Step();
  ASSERT_TRUE(lean->accelerateAnim && lean->decelerateAnim);
  EXPECT_EQ(lean->idleAnim.get(), lean->decelerateAnim.get());
  EXPECT_EQ(lean->decelerateAnim->layer(), 1);
  EXPECT_EQ(lean->accelerateAnim->layer(), 1);

  const struct {
    float lean, up, down;
  } cases[] = {{0.5f, 0.5f, 0.0f}, {-0.5f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}};
  // The cases share one component, so each also checks that the last pose is let go: after 0.5, a
  // lean of -0.5 must bring the Up weight back to 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lean);
    lean->lean = c.lean;
    w.Step();
    EXPECT_FLOAT_EQ(lean->accelerateAnim->weight(), c.up);
    EXPECT_FLOAT_EQ(lean->decelerateAnim->weight(), c.down);
  }
}

TEST_F(HelicopterMoverTest, AMissingLeanClipFallsBackToTake001WithAWarning) {
  AnimationHelicopter* lean = LeanModel({"Anim/Soldier/Take 001", "Anim/Helicopter/Down"});
  // The capture opens before the step because the clip lookup, and its warning, happen in that
  // step. The only text expected is the name of the missing clip; Down is found and adds none.
  engine::LogCapture log;
  w.Step();
  ASSERT_TRUE(lean->accelerateAnim);
  EXPECT_EQ(lean->accelerateAnim->name(), "Take 001");
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"Up"});
}

}  // namespace
}  // namespace aircraft_test
