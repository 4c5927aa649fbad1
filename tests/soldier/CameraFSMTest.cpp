/*
 * Checks the camera's state machine without a world: SetState chooses a state and hands it offsets
 * and focus values, Update advances a move by the time passed in, and Offset, leftPos and rightPos
 * read the current state. The machine also remembers the state it came from, which GetPeState
 * returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "soldier/camera/CameraFSM.h"

namespace {

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(CameraFSM, ADynamicMoveWalksToItsTargetThenTurnsStatic) {
  CameraFSM fsm;
  fsm.SetState(CameraFSM::CameraStateType::DYNAMIC, {0, 2, -10}, {0, 4, -12}, 2.0f, -1.0f, 1.0f, -3.0f, 5.0f);
  const glm::vec3 path[] = {{0, 2.5f, -10.5f}, {0, 3, -11}, {0, 3.5f, -11.5f}, {0, 4, -12}};
  for (const auto& p : path) {
    // Each update is a quarter of the 2 s, so y rises by 0.5 and z falls by 0.5. The fourth one
    // reaches the target but the state is still dynamic; the switch comes with the update after
    // it.
    fsm.Update(0.5f);
    ExpectVec(fsm.Offset(), p);
    EXPECT_EQ(fsm.GetState(), fsm.dynamicState);
  }
  EXPECT_NEAR(fsm.rightPos().x, 5.0f, 1e-5f);
  fsm.Update(0.5f);
  ASSERT_NE(fsm.GetState(), fsm.dynamicState);
  // The state entered after a move is a separate StaticState object, so comparing with
  // fsm.staticState does not tell whether the camera rests; the type does.
  EXPECT_NE(fsm.GetState(), fsm.staticState);
  EXPECT_NE(dynamic_cast<CameraFSM::StaticState*>(fsm.GetState().get()), nullptr);
  EXPECT_EQ(fsm.GetPeState(), fsm.dynamicState);
  ExpectVec(fsm.Offset(), {0, 4, -12});
  EXPECT_FLOAT_EQ(fsm.leftPos().x, -3.0f);
  EXPECT_FLOAT_EQ(fsm.rightPos().x, 5.0f);
}

TEST(CameraFSM, AMoveOfNoTimeEndsAtItsTargetsOnTheFirstUpdate) {
  CameraFSM fsm;
  fsm.SetState(CameraFSM::CameraStateType::DYNAMIC, {0, 2, -10}, {1, 4, -12}, 0.0f, -1.0f, 1.0f, -3.0f, 5.0f);
  // With no duration, the arrival and the switch to static share one update, where a timed move
  // needs one more after arriving.
  fsm.Update(0.1f);
  ExpectVec(fsm.Offset(), {1, 4, -12});
  EXPECT_FLOAT_EQ(fsm.leftPos().x, -3.0f);
  EXPECT_NE(dynamic_cast<CameraFSM::StaticState*>(fsm.GetState().get()), nullptr);
}

// Records its hooks.
class Traced : public CameraFSMechine::State {
 public:
  explicit Traced(std::vector<std::string>& trace) : trace_(trace) {}
  void OnEnter() override { trace_.push_back("enter"); }
  void OnExit() override { trace_.push_back("exit"); }

 private:
  std::vector<std::string>& trace_;
};

TEST(CameraFSM, SwitchingToTheCurrentStateExitsAndEntersItAgain) {
  std::vector<std::string> trace;
  CameraFSMechine machine;
  auto state = std::make_shared<Traced>(trace);
  machine.SwitchFSM(state);
  // The machine does not skip a switch to the state it is already in, so the hooks run again and
  // the state becomes its own predecessor.
  machine.SwitchFSM(state);
  EXPECT_EQ(trace, (std::vector<std::string>{"enter", "exit", "enter"}));
  EXPECT_EQ(machine.GetPeState(), state);
  EXPECT_EQ(machine.GetState(), state);
}

TEST(CameraFSM, EachMachineKeepsItsOwnStatesAndTheyOutliveIt) {
  std::shared_ptr<CameraFSMechine::State> kept;
  CameraFSM second;
  {
    CameraFSM first;
    first.SetState(CameraFSM::CameraStateType::STATIC, {0, 1, -5}, {}, 0, -2, 2, 0, 0);
    // The shared pointer keeps the state alive after its machine goes out of scope at the closing
    // brace.
    kept = first.GetState();
  }
  EXPECT_EQ(second.GetState(), nullptr);
  // With no current state the machine answers with a zero offset instead of dereferencing the null
  // pointer.
  ExpectVec(second.Offset(), {0, 0, 0});
  second.SetState(CameraFSM::CameraStateType::STATIC, {0, 3, -8}, {}, 0, -1, 1, 0, 0);
  EXPECT_EQ(second.GetPeState(), nullptr);
  ExpectVec(dynamic_cast<CameraFSM::CameraState&>(*kept).m_offset, {0, 1, -5});
}

TEST(CameraFSM, AnUnknownKindSwitchesToAnEmptyState) {
  CameraFSM fsm;
  fsm.SetState(CameraFSM::CameraStateType::STATIC, {0, 1, -5}, {}, 0, -2, 2, 0, 0);
  // The value 7 matches no enumerator. The machine still leaves the static state, which becomes
  // the previous one, and with nothing in its place the offset reads zero.
  fsm.SetState(static_cast<CameraFSM::CameraStateType>(7), {0, 1, -5}, {}, 0, -2, 2, 0, 0);
  ExpectVec(fsm.Offset(), {0, 0, 0});
  EXPECT_EQ(fsm.GetPeState(), fsm.staticState);
}

}  // namespace
