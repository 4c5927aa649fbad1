// On-screen joysticks: the output curve, the knob, the pads' looks and finger capture.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/ui_toolkit/ControlsFixture.h"
#include "ui_toolkit/gestures/GUIJoystick.h"
#include "ui_toolkit/gestures/GUIJoystickMovable.h"
#include "ui_toolkit/gestures/GUIJoystickMove.h"

using controls_test::ControlsTest;
using In = VUIInputType;

namespace {

// Checks the joysticks from the output curve up to finger capture. The curve turns the finger's
// offset from the centre into a value of length 0 to 1, which goes out with the events and also
// places the knob. Stick tests build their control through Stick, which leaves the knob in a
// shared field for the position checks. The other two variants are set up in their own tests, with
// backgrounds or side images that show the held state.
class Joysticks : public ControlsTest {
 protected:
  // The dead zone ends at 10 and full output comes at 50. The knob's z of -2 must survive every
  // move.
  GUIJoystick* Stick() {
    auto* stick = Add<GUIJoystick>("Stick", {100, 100, 0}, {120, 120});
    stick->min = 10;
    stick->max = 50;
    knob = Child("Knob", &stick->gameObject());
    knob->transform().SetPosition({0, 0, -2});
    stick->frame = knob;
    return stick;
  }
  engine::GameObject* knob = nullptr;
};

// The length of the offset is mapped from 10..50 to 0..1 and the direction is kept. An offset of
// 30 gives (30 - 10) / 40 = 0.5, and (30, 40) has length 50, so it gives the full (0.6, 0.8). A
// zero offset has no direction and must give zero.
TEST(JoystickOutput, DeadZoneLinearRampAndClamp) {
  struct Case {
    glm::vec2 offset, output;
  };
  for (const Case& c : std::vector<Case>{{{5, 0}, {0, 0}},
                                         {{10, 0}, {0, 0}},
                                         {{30, 0}, {0.5f, 0}},
                                         {{100, 0}, {1, 0}},
                                         {{0, -40}, {0, -0.75f}},
                                         {{30, 40}, {0.6f, 0.8f}},
                                         {{0, 0}, {0, 0}}}) {
    // A centre away from the origin proves that the offset counts and not the raw position.
    const glm::vec2 out = GUIJoystick::Output(glm::vec2(7, 9) + c.offset, {7, 9}, 10, 50);
    EXPECT_NEAR(out.x, c.output.x, 1e-5) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(out.y, c.output.y, 1e-5) << c.offset.x << "," << c.offset.y;
  }
}

// Once captured, the finger steers from anywhere on the screen. The knob sits at the centre plus
// output times 50: 0.5 puts it at 125, and full output stops it at 150.
TEST_F(Joysticks, HeldStickFollowsItsFingerAnywhereAndStopsTheKnobAtFullTravel) {
  auto* stick = Stick();
  w.Step();
  EXPECT_TRUE(Touch(In::Began, 130, 100));
  ASSERT_EQ(Codes(), (std::vector<int32_t>{GUIJoystick::CommandDown, GUIJoystick::CommandMove}));
  EXPECT_FLOAT_EQ(screen->events[1].wparam, 0.5f);
  EXPECT_EQ(knob->transform().position(), glm::vec3(125, 100, -2));
  EXPECT_TRUE(Touch(In::Moved, 400, 100));  // far outside the rectangle
  EXPECT_FLOAT_EQ(screen->events.back().wparam, 1.0f);
  EXPECT_EQ(knob->transform().position(), glm::vec3(150, 100, -2));
  EXPECT_TRUE(Touch(In::Stationary, 400, 100));  // a resting finger keeps steering
  EXPECT_EQ(screen->events.back().type, GUIJoystick::CommandMove);
  // Finger 9 is refused even at the stick's centre, because finger 0 holds it.
  EXPECT_FALSE(Touch(In::Moved, 100, 100, 9));  // another finger
  EXPECT_TRUE(Touch(In::Ended, 400, 100));
  EXPECT_EQ(screen->events.back().type, GUIJoystick::CommandUp);
  EXPECT_EQ(knob->transform().position(), glm::vec3(100, 100, -2));
  EXPECT_EQ(stick->fingerId, -1);
}

// Ending a stick that nobody holds logs an error but still posts Up, so a listener can count on
// the release.
TEST_F(Joysticks, ForcedEndOnAnIdleStickStillReportsARelease) {
  auto* stick = Stick();
  engine::LogCapture log;
  stick->End();
  EXPECT_EQ(Codes(), std::vector<int32_t>{GUIJoystick::CommandUp});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "End ----"));
}

// A cancel acts as a full release: Up is posted, the capture is cleared and the knob returns to
// the centre.
TEST_F(Joysticks, CancelledFingerReleasesTheStick) {
  auto* stick = Stick();
  w.input().PointerDown(6, {140, 100});
  w.Step();
  ASSERT_EQ(stick->fingerId, 6);
  w.input().PointerCancel(6);
  w.Step();
  EXPECT_EQ(stick->fingerId, -1);
  EXPECT_EQ(screen->events.back().type, GUIJoystick::CommandUp);
  EXPECT_EQ(knob->transform().position(), glm::vec3(100, 100, -2));
}

// The upward half of the vertical axis is cut to zero. A finger at y 40 gives no output and leaves
// the knob at the centre, while -40 gives -1.
TEST_F(Joysticks, MovableStickNeverPointsUpAndSwapsItsBackground) {
  auto* stick = Add<GUIJoystickMovable>("Crouch", {0, 0, 0}, {100, 100});
  stick->min = 0;
  stick->max = 40;
  engine::GameObject* knobObject = Child("Knob", &stick->gameObject());
  stick->frame = knobObject;
  stick->frameBK1 = Child("Held", &stick->gameObject());
  stick->frameBK2 = Child("Released", &stick->gameObject());
  // The released background is expected after the first frame, before any touch.
  w.Step();
  EXPECT_FALSE(stick->frameBK1->activeSelf());
  EXPECT_TRUE(stick->frameBK2->activeSelf());
  EXPECT_TRUE(Touch(In::Began, 0, 40));
  EXPECT_FLOAT_EQ(screen->events[0].wparam, 0);
  EXPECT_FLOAT_EQ(screen->events[0].lparam, 0);
  EXPECT_EQ(knobObject->transform().position(), glm::vec3(0, 0, 0));
  EXPECT_TRUE(stick->frameBK1->activeSelf());
  EXPECT_FALSE(stick->frameBK2->activeSelf());
  EXPECT_TRUE(Touch(In::Moved, 0, -40));
  EXPECT_FLOAT_EQ(screen->events[1].lparam, -1);
  EXPECT_EQ(knobObject->transform().position(), glm::vec3(0, -40, 0));
  EXPECT_TRUE(Touch(In::Ended, 0, -40));
  EXPECT_EQ(Codes(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(stick->frameBK2->activeSelf());
}

// The lit side changes only when the finger is past the dead zone on the other side, and the
// release clears both sides.
TEST_F(Joysticks, PadLightsTheSideUnderTheFingerAndLetsRestingFingersThrough) {
  auto* pad = Add<GUIJoystickMove>("Pad", {0, 0, 0}, {200, 100});
  pad->min = 5;
  pad->max = 50;
  pad->frameRightNormal = Child("RN", &pad->gameObject());
  pad->frameRightPress = Child("RP", &pad->gameObject());
  pad->frameLeftNormal = Child("LN", &pad->gameObject());
  pad->frameLeftPress = Child("LP", &pad->gameObject());
  w.Step();
  // Sums up the lit images as text; "RL" would mean that both are on.
  auto look = [&] {
    return std::string(pad->frameRightPress->activeSelf() ? "R" : "") + (pad->frameLeftPress->activeSelf() ? "L" : "");
  };
  EXPECT_EQ(look(), "");
  EXPECT_TRUE(Touch(In::Began, 30, 0));
  EXPECT_EQ(look(), "R");
  EXPECT_TRUE(Touch(In::Moved, 2, 0));  // inside the dead zone: the look stays
  EXPECT_EQ(look(), "R");
  EXPECT_TRUE(Touch(In::Moved, -30, 0));
  EXPECT_EQ(look(), "L");
  // A resting finger posts its own code with the current output but is not consumed, unlike on the
  // plain stick.
  EXPECT_FALSE(Touch(In::Stationary, -30, 0));
  EXPECT_EQ(screen->events.back().type, GUIJoystickMove::CommandStatic);
  // Offset 30 less the dead zone of 5 is 25, over a range of 50 - 5 = 45, negative to the left.
  EXPECT_FLOAT_EQ(screen->events.back().wparam, -25.0f / 45.0f);
  EXPECT_TRUE(Touch(In::Ended, -30, 0));
  EXPECT_EQ(look(), "");
  EXPECT_EQ(Codes(), (std::vector<int32_t>{1, 2, 2, 4, 3}));
}

}  // namespace
