// Drag, double-tap, rotate and pinch gestures.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/ui_toolkit/ControlsFixture.h"
#include "ui_toolkit/gestures/VUIMove.h"
#include "ui_toolkit/gestures/VUIMoveCallBack.h"
#include "ui_toolkit/gestures/VUIMoveDoubleClick.h"
#include "ui_toolkit/gestures/VUIRotate.h"
#include "ui_toolkit/gestures/VUIZoom.h"

using controls_test::ControlsTest;
using In = VUIInputType;

namespace {

// Sends finger movements to the drag, double-tap, rotate and pinch gestures and checks the posted
// codes, the amounts they carry and whether each touch was consumed. Drags and rotations stay
// silent until the finger passes a threshold, then post a begin followed by changes since the last
// event. The callback drag also sends messages to its own object, which MoveReceiver records as
// text. Cancelled fingers come through the world's pointer input, with a Step after each change.
class Gestures : public ControlsTest {};

// Records the messages a drag sends to its own object.
class MoveReceiver : public engine::Component {
 public:
  std::vector<std::string> got;
  void OnVUIMoveBegin(glm::vec3 arg) { got.push_back("begin " + Describe(arg, In::Moved)); }
  void OnVUIMoveEnd(glm::vec3 arg) { got.push_back("end " + Describe(arg, In::Ended)); }
  // Unpacks the finger and position that the message carries in one vector. Finger 3 at x 30
  // becomes "3@30"; y is left out.
  static std::string Describe(glm::vec3 arg, In type) {
    const VUIInput in = VUIMoveCallBack::InputFromMessage(arg, type);
    return std::to_string(in.fingerId) + "@" + std::to_string(int(in.position.x));
  }
  // Binds the message names to the methods so that a message sent by name reaches them.
  static void Reflect(engine::TypeInfo<MoveReceiver>& t) {
    t.Message("OnVUIMoveBegin", &MoveReceiver::OnVUIMoveBegin).Message("OnVUIMoveEnd", &MoveReceiver::OnVUIMoveEnd);
  }
};

// With a threshold of 10, the move to 5 is consumed silently and the move to 12 posts Begin and a
// Move of the full 12. The move to 80 is ignored and does not become the last position, so 20
// reports 20 - 12 = 8.
TEST_F(Gestures, DragPassesItsThresholdThenReportsMovementSinceTheLastEvent) {
  auto* move = Add<VUIMove>("Drag");
  move->minX = move->minY = 10;
  EXPECT_FALSE(Touch(In::Began, 0, 0));
  EXPECT_TRUE(Touch(In::Moved, 5, 0));
  EXPECT_TRUE(Codes().empty());
  EXPECT_TRUE(Touch(In::Moved, 12, 0));
  ASSERT_EQ(Codes(), (std::vector<int32_t>{VUIMove::CommandBegin, VUIMove::CommandMove}));
  EXPECT_FLOAT_EQ(screen->events[1].wparam, 12);
  EXPECT_FALSE(Touch(In::Moved, 80, 0));  // outside: not followed
  EXPECT_TRUE(Touch(In::Moved, 20, 3));
  EXPECT_FLOAT_EQ(screen->events[2].wparam, 8);
  EXPECT_FLOAT_EQ(screen->events[2].lparam, 3);
  EXPECT_FALSE(Touch(In::Stationary, 20, 3));
  EXPECT_TRUE(Touch(In::Ended, 20, 3));
  EXPECT_EQ(screen->events.back().type, VUIMove::CommandEnd);
  // A tap without a drag is not consumed.
  Touch(In::Began, 0, 0);
  EXPECT_FALSE(Touch(In::Ended, 0, 0));
  // Begin, two moves and End make four events; the tap added none.
  EXPECT_EQ(screen->events.size(), 4u);
}

// The running drag is closed with an End before the new finger is captured, so a listener never
// sees two begins in a row. The old finger's release is then ignored.
TEST_F(Gestures, NewFingerEndsTheRunningDrag) {
  auto* move = Add<VUIMove>("Drag");
  Touch(In::Began, 0, 0, 1);
  Touch(In::Moved, 20, 0, 1);
  Clear();
  EXPECT_FALSE(Touch(In::Began, 0, 0, 2));
  EXPECT_EQ(Codes(), std::vector<int32_t>{VUIMove::CommandEnd});
  EXPECT_EQ(move->fingerId, 2);
  EXPECT_FALSE(Touch(In::Ended, 20, 0, 1));
}

TEST_F(Gestures, CallBackDragTellsItsObjectAndLetsSmallMovesThrough) {
  // The component type is registered before an instance is added to the object.
  engine::Registry::Instance().Register<MoveReceiver>("MoveReceiver");
  auto* move = Add<VUIMoveCallBack>("Icon");
  move->minX = move->minY = 10;
  auto* receiver = move->gameObject().AddComponent<MoveReceiver>();
  Touch(In::Began, 0, 0, 3);
  // Unlike the plain drag, a move below the threshold is not consumed, so controls behind can
  // still use it.
  EXPECT_FALSE(Touch(In::Moved, 5, 0, 3));
  EXPECT_FALSE(Touch(In::Ended, 5, 0, 3));  // a tap: the end is sent, the release not taken
  // A receiver must accept an end without a begin, since a tap sends only the end.
  EXPECT_EQ(receiver->got, std::vector<std::string>{"end 3@5"});
  EXPECT_TRUE(Codes().empty());
  receiver->got.clear();
  Touch(In::Began, 0, 0, 3);
  EXPECT_TRUE(Touch(In::Moved, 30, 0, 3));
  EXPECT_TRUE(Touch(In::Ended, 30, 0, 3));
  EXPECT_EQ(receiver->got, (std::vector<std::string>{"begin 3@30", "end 3@30"}));
  EXPECT_EQ(Codes(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(Gestures, CancelledFingerEndsTheDrag) {
  auto* move = Add<VUIMove>("Drag");
  w.input().PointerDown(2, {0, 0});
  w.Step();
  w.input().PointerMove(2, {30, 0});
  w.Step();
  // Checks that the drag is really running, or the cancel below would prove nothing.
  ASSERT_TRUE(move->move);
  w.input().PointerCancel(2);
  w.Step();
  EXPECT_EQ(move->fingerId, -1);
  EXPECT_FALSE(move->move);
  EXPECT_EQ(Codes(), (std::vector<int32_t>{1, 2, 3}));
}

// Prepares a gesture with a threshold of 5 and a follower object that it moves during a double-tap
// drag.
class DoubleTap : public ControlsTest {
 protected:
  DoubleTap() {
    gesture = Add<VUIMoveDoubleClick>("Map");
    gesture->minX = gesture->minY = 5;
    follower = w.Create("Follower");
    follower->transform().SetPosition({0, 0, 7});
    gesture->frame = follower;
    w.Step();  // game time moves off zero
  }
  VUIMoveDoubleClick* gesture = nullptr;
  engine::GameObject* follower = nullptr;
};

// The first tap posts a click. The second touch comes soon enough to start a double click, puts
// the follower under the finger and lets it be dragged until the release.
TEST_F(DoubleTap, QuickTapThenSecondTapDragsTheFollower) {
  Touch(In::Began, 0, 0);
  EXPECT_TRUE(Touch(In::Ended, 0, 0));
  w.Step(6);  // 0.1 s
  Touch(In::Began, 10, 10);
  // The follower takes the finger's x and y at once, before any drag, and its z of 7 becomes 0.
  EXPECT_EQ(follower->transform().position(), glm::vec3(10, 10, 0));
  EXPECT_TRUE(Touch(In::Moved, 20, 10));
  // The move from 10 to 20 passed the threshold and posted only the begin, so this is the first
  // movement reported: 25 - 20 = 5.
  EXPECT_TRUE(Touch(In::Moved, 25, 10));
  EXPECT_EQ(follower->transform().position(), glm::vec3(25, 10, 0));
  EXPECT_TRUE(Touch(In::Ended, 25, 10));
  using D = VUIMoveDoubleClick;
  EXPECT_EQ(Codes(), (std::vector<int32_t>{D::CommandClick, D::CommandDouleClickBegin, D::CommandBegin, D::CommandMove,
                                           D::CommandDouleClickEnd}));
  EXPECT_FLOAT_EQ(screen->events[3].wparam, 5);  // the movement before the drag start is not reported
  EXPECT_EQ(follower->transform().position(), glm::vec3(0, 0, 0));
}

// A touch held for 0.3 s is too long for a click, and the next touch comes too late to pair with
// it.
TEST_F(DoubleTap, SlowHeldTapPostsNothing) {
  Touch(In::Began, 0, 0);
  w.Step(18);  // 0.3 s
  EXPECT_FALSE(Touch(In::Ended, 0, 0));
  w.Step(30);  // past the double-tap window
  Touch(In::Began, 0, 0);
  EXPECT_FALSE(gesture->doubleClickOn);
  EXPECT_TRUE(Codes().empty());
}

// Going from 350 to 10 degrees must count as +20 and not -340. The step from 10 to 340 likewise
// counts as -30.
TEST_F(Gestures, RotationStepsWrapAcrossZero) {
  auto* rotate = Add<VUIRotate>("Dial", {0, 0, 0}, {400, 400});
  // 0.1 radians is about 5.7 degrees, so the 5 degrees from 350 to 355 stay below it.
  rotate->minRotate = 0.1f;
  // Gives the point at that angle on a circle of radius 100 around the dial's centre.
  auto at = [](float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return glm::vec2(100 * std::cos(r), 100 * std::sin(r));
  };
  const glm::vec2 p350 = at(350), p355 = at(355), p10 = at(10);
  Touch(In::Began, p350.x, p350.y);
  EXPECT_NEAR(rotate->direction, 350 * std::numbers::pi / 180, 1e-4);
  EXPECT_FALSE(Touch(In::Moved, p355.x, p355.y));  // below the threshold from touch-down
  EXPECT_TRUE(Touch(In::Moved, p10.x, p10.y));
  ASSERT_EQ(Codes(), (std::vector<int32_t>{VUIRotate::CommandBegin, VUIRotate::CommandRotate}));
  EXPECT_NEAR(screen->events[1].wparam, 20 * std::numbers::pi / 180, 1e-4);
  const glm::vec2 p340 = at(340);
  Touch(In::Moved, p340.x, p340.y);
  EXPECT_NEAR(screen->events[2].wparam, -30 * std::numbers::pi / 180, 1e-4);
  EXPECT_FALSE(Touch(In::Ended, 1000, 0));  // a release outside is not seen
  EXPECT_TRUE(rotate->rotate);
  Clear();
  // The rotation was left running by the release outside, so the next touch has to close it with
  // an End.
  Touch(In::Began, p10.x, p10.y, 1);
  EXPECT_EQ(Codes(), std::vector<int32_t>{VUIRotate::CommandEnd});
}

// The distance starts at 100. Finger 2 moving to 130 adds 30, and finger 1 moving to -10 makes it
// 140 and adds 10. Lifting either finger ends the pinch.
TEST_F(Gestures, PinchRunsWhileTwoFingersAreDown) {
  auto* zoom = Add<VUIZoom>("Zoom", {0, 0, 0}, {400, 400});
  EXPECT_FALSE(Touch(In::Began, 0, 0, 1));
  EXPECT_FALSE(Touch(In::Moved, 10, 0, 1));  // a single finger posts nothing
  EXPECT_TRUE(Codes().empty());
  EXPECT_FALSE(Touch(In::Began, 100, 0, 2));
  EXPECT_TRUE(Touch(In::Moved, 130, 0, 2));
  EXPECT_TRUE(Touch(In::Moved, -10, 0, 1));  // finger 1 never moved in its slot: 0 -> -10
  EXPECT_TRUE(Touch(In::Ended, 0, 0, 1));
  ASSERT_EQ(Codes(), (std::vector<int32_t>{1, 2, 2, 3}));
  EXPECT_FLOAT_EQ(screen->events[1].wparam, 30);
  EXPECT_FLOAT_EQ(screen->events[2].wparam, 10);
  EXPECT_EQ(zoom->fingerIndex, 0);
  Clear();
  EXPECT_FALSE(Touch(In::Began, 50, 0, 3));  // fills the freed slot: a new pinch with finger 2
  EXPECT_EQ(Codes(), std::vector<int32_t>{VUIZoom::CommandBegin});
  // Finger 2 was last seen at x 130 and the new finger is at 50, so the distance is 80.
  EXPECT_FLOAT_EQ(zoom->distance, 80);
}

// A cancel must tell the object about the end both in a real drag and when the finger never passed
// the threshold; only the drag posts codes.
TEST_F(Gestures, CallBackDragSendsItsEndWhenTheDeviceTakesTheFinger) {
  engine::Registry::Instance().Register<MoveReceiver>("MoveReceiver");
  auto* move = Add<VUIMoveCallBack>("Icon");
  move->minX = move->minY = 10;
  auto* receiver = move->gameObject().AddComponent<MoveReceiver>();
  struct Case {
    float lastX;
    std::vector<std::string> got;
    std::vector<int32_t> codes;
  };
  for (const Case& c : std::vector<Case>{{30, {"begin 2@30", "end 2@30"}, {1, 2, 3}},  // a drag
                                         {4, {"end 2@4"}, {}}}) {                      // a touch resting on it
    Clear();
    receiver->got.clear();
    w.input().PointerDown(2, {0, 0});
    w.Step();
    w.input().PointerMove(2, {c.lastX, 0});
    w.Step();
    w.input().PointerCancel(2);
    w.Step();
    EXPECT_EQ(move->fingerId, -1);
    EXPECT_EQ(receiver->got, c.got) << c.lastX;
    EXPECT_EQ(Codes(), c.codes) << c.lastX;
  }
}

// Only the cancelled finger's slot is emptied. The other finger keeps its slot and can form a new
// pinch.
TEST_F(Gestures, CancelledFingerEndsThePinch) {
  auto* zoom = Add<VUIZoom>("Zoom", {0, 0, 0}, {400, 400});
  w.input().PointerDown(1, {0, 0});
  // Both fingers go down before one Step, so the pinch begins within a single frame.
  w.input().PointerDown(2, {100, 0});
  w.Step();
  ASSERT_TRUE(zoom->zoom);
  w.input().PointerCancel(2);
  w.Step();
  EXPECT_EQ(Codes(), (std::vector<int32_t>{VUIZoom::CommandBegin, VUIZoom::CommandEnd}));
  EXPECT_FALSE(zoom->zoom);
  EXPECT_EQ(zoom->touchInfo[1].fingerId, -1);
  EXPECT_EQ(zoom->touchInfo[0].fingerId, 1);
}

}  // namespace
