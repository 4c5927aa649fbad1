// The robot controller on the game's walker, its brain switched off: the test writes the
// requests the brain would. Real physics carries the jump and the foot trigger's landing.
#include "tests/enemies/robots/RobotFixture.h"

namespace enemy_test {
namespace {

using AnimState = AnimationBase::AnimationState;

class RobotContralTest : public RobotTest {
 protected:
  void SetUp() override {
    Load("RobotYard.scene.json");
    engine::Destroy(Any("Walker"));
    robot = Place("Enemy/Robot/Walker", "Robot", {10.0f, 0.0f, 0.0f});
    robot->GetComponent<AIRobot>()->SetEnabled(false);
    robot->GetComponent<AIInitial>()->SetEnabled(false);
    contral = robot->GetComponent<RobotContral>();
    legs = contral->animationPlayer.get();
    w.StepSeconds(0.5f);
  }
  void Request(State state, Orient move, Orient fire) {
    contral->SetStateContral(state);
    contral->SetPlayerOrient(move);
    contral->_fireOrient = fire;
  }
  float Vx() const { return contral->velocity().x; }

  engine::GameObject* robot = nullptr;
  RobotContral* contral = nullptr;
  AnimationRobot* legs = nullptr;
};

// Firing left while running right walks backwards: "Backwalk", facing left, moving right.
TEST_F(RobotContralTest, ARunThatFiresTheOtherWayWalksBackwards) {
  Request(State::RUN, Orient::RIGHT, Orient::FIRE_LEFT);
  w.Step(3);
  EXPECT_EQ(legs->StateDown(), AnimState::RUN_BACKWARD);
  EXPECT_TRUE(legs->IsPlaying(AnimState::RUN_BACKWARD));
  EXPECT_EQ(contral->GetOrient(), Orient::LEFT);
  EXPECT_FLOAT_EQ(Vx(), contral->Velocity.x);
  EXPECT_EQ(contral->FireOrient(), Orient::FIRE_LEFT);
}

// Not firing, the fire orientation follows the run and the robot faces where it runs.
TEST_F(RobotContralTest, ARunWhileNotFiringTurnsTheRobotToItsRun) {
  Request(State::RUN, Orient::RIGHT, Orient::LEFT);
  w.Step(2);
  EXPECT_EQ(contral->FireOrient(), Orient::RIGHT);
  EXPECT_EQ(contral->GetOrient(), Orient::RIGHT);
  EXPECT_EQ(legs->StateDown(), AnimState::RUN_FORWARD);
  EXPECT_TRUE(legs->IsPlaying(AnimState::RUN_FORWARD));
  EXPECT_FLOAT_EQ(Vx(), contral->Velocity.x);
}

// The take-off keeps the speed of the frame before, the impulse step moves straight up;
// the landing clip holds the legs, and the step after the return to IDLE is skipped.
TEST_F(RobotContralTest, AJumpKeepsItsSpeedTakesOffStraightUpAndLandsThroughItsClip) {
  Request(State::RUN, Orient::LEFT, Orient::LEFT);
  w.Step(3);
  ASSERT_FLOAT_EQ(Vx(), -contral->Velocity.x);
  contral->SetStateContral(State::JUMP);
  w.Step();
  EXPECT_EQ(contral->CurrentState, State::JUMP);
  EXPECT_EQ(legs->StateDown(), AnimState::JUMPUP);
  EXPECT_FLOAT_EQ(Vx(), -contral->Velocity.x);
  w.Step();
  EXPECT_FLOAT_EQ(Vx(), 0.0f);
  EXPECT_GT(contral->velocity().y, 0.9f * contral->Velocity.y);
  EXPECT_EQ(contral->jumpTime, 0);

  int frames = 0;
  while (legs->StateDown() != AnimState::JUMPDOWN && frames++ < 300) w.Step();
  ASSERT_EQ(legs->StateDown(), AnimState::JUMPDOWN) << "the foot trigger landed it";
  EXPECT_EQ(contral->StateContral(), State::IDLE);
  EXPECT_EQ(contral->CurrentState, State::JUMP);
  EXPECT_EQ(contral->jumpTime, contral->MaxJumpTime);
  legs->SetStateDown(AnimState::RUN_FORWARD);
  EXPECT_EQ(legs->StateDown(), AnimState::JUMPDOWN) << "refused while Jump02 plays";

  engine::LogCapture log;
  while (contral->CurrentState == State::JUMP && frames++ < 300) w.Step();
  EXPECT_EQ(contral->CurrentState, State::IDLE);
  EXPECT_FALSE(legs->IsPlaying(AnimState::JUMPDOWN));
  contral->SetStateContral(State::RUN);
  w.Step();
  EXPECT_EQ(log.Count("1"), 1) << "the skipped step";
  EXPECT_EQ(contral->CurrentState, State::IDLE);
  w.Step();
  EXPECT_EQ(contral->CurrentState, State::RUN);
}

// A robot put down or woken on the ground does not land: its walk goes on.
TEST_F(RobotContralTest, TouchingGroundWithoutAJumpIsNoLanding) {
  Request(State::RUN, Orient::LEFT, Orient::LEFT);
  SetActiveRecursively(*robot, false);
  w.Step();
  SetActiveRecursively(*robot, true);
  w.StepSeconds(0.5f);
  EXPECT_EQ(contral->StateContral(), State::RUN);
  EXPECT_NE(legs->StateDown(), AnimState::JUMPDOWN);
  EXPECT_FLOAT_EQ(Vx(), -contral->Velocity.x);
}

TEST_F(RobotContralTest, DitheringLastsOneStepAndAnEqualLowerRequestReplaysNothing) {
  Request(State::IDLE, Orient::MIDDLE, Orient::LEFT);
  w.StepSeconds(0.5f);
  ASSERT_EQ(legs->StateDown(), AnimState::IDLE_DOWN);
  const float played = legs->idle->time();
  EXPECT_GT(played, 0.2f);
  legs->SetStateDown(AnimState::IDLE_DOWN);
  EXPECT_FLOAT_EQ(legs->idle->time(), played);

  contral->SetStateContral(State::DITHERING);
  w.Step();
  EXPECT_EQ(contral->CurrentState, State::DITHERING);
  EXPECT_EQ(contral->StateContral(), State::NOTHING);
  w.Step();
  EXPECT_EQ(contral->CurrentState, State::NOTHING);
}

}  // namespace
}  // namespace enemy_test
