// The legacy buttons and joysticks under real touches: which finger they take, what they
// report in each phase, and where their images are drawn.
#include <gtest/gtest.h>

#include <numbers>

#include "legacy_ui/ui/buttons/UIClickButton.h"
#include "legacy_ui/ui/buttons/UIJoystickButton.h"
#include "legacy_ui/ui/buttons/UIJoystickNoMoveButton.h"
#include "legacy_ui/ui/buttons/UIPushButton.h"
#include "legacy_ui/ui/buttons/UISelectButton.h"
#include "legacy_ui/ui/buttons/UIWheelButton.h"
#include "tests/legacy_ui/LegacyUiFixture.h"
#include "tests/legacy_ui/SpriteTestKit.h"

using legacy_test::Event;
using legacy_test::LegacyUiTest;
using legacy_test::Step;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The commands are the whole expected list in order, so an extra report fails a row as much as one
// too few; an empty list means silence.
struct Case {
  const char* name;
  std::vector<Step> steps;
  std::vector<int> commands;
};

// Every button below covers x 100..200, y 100..200; (150, 150) is inside, (300, 150) outside.
const glm::vec2 kIn{150, 150}, kIn2{120, 180}, kOut{300, 150};

class ButtonsTest : public LegacyUiTest {
 protected:
  // Adds a button with id 7 and gives its three states the same 20 by 20 image. The drawn quad
  // then has one size in every state, 140 to 160 around the centre (150, 150).
  template <class T>
  std::shared_ptr<T> Button() {
    auto button = Add<T>(7, {100, 100, 100, 100});
    auto material = legacy_test::TexturedMaterial(20, 20);
    for (int s = 0; s < 3; ++s) button->SetTexture(static_cast<UIButtonBase::State>(s), material, {0, 0, 20, 20});
    return button;
  }
  // Every row starts with a new button and an empty event list. Without RemoveAll() the earlier
  // button would lie under the same touches and report too.
  template <class T>
  void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      manager->RemoveAll();
      Button<T>();
      Clear();
      Run(c.steps);
      EXPECT_EQ(Commands(), c.commands);
    }
  }
};

// The press has to begin on the button, but the finger may leave and return. A second finger
// pressed on it becomes the one that counts, so lifting the first gives nothing and the two taps
// make one Click.
TEST_F(ButtonsTest, ClickButtonClicksWhenItsFingerLiftsInside) {
  constexpr int Click = UIClickButton::Click;
  RunCases<UIClickButton>({
      {"tap", {{Step::Down, 0, kIn}, {Step::Up, 0, kIn}}, {Click}},
      {"lifted outside", {{Step::Down, 0, kIn}, {Step::Move, 0, kOut}, {Step::Up, 0, kOut}}, {}},
      {"left and came back",
       {{Step::Down, 0, kIn}, {Step::Move, 0, kOut}, {Step::Move, 0, kIn2}, {Step::Up, 0, kIn2}},
       {Click}},
      {"began outside", {{Step::Down, 0, kOut}, {Step::Move, 0, kIn}, {Step::Up, 0, kIn}}, {}},
      {"cancelled, then a new tap",
       {{Step::Down, 0, kIn}, {Step::Cancel, 0}, {Step::Down, 1, kIn}, {Step::Up, 1, kIn}},
       {Click}},
      {"a second finger takes it over",
       {{Step::Down, 0, kIn}, {Step::Down, 1, kIn2}, {Step::Up, 0, kIn}, {Step::Up, 1, kIn2}},
       {Click}},
  });
}

TEST_F(ButtonsTest, ClickButtonShowsPressedWhileItsFingerIsOverIt) {
  engine::LogCapture log;
  auto button = Button<UIClickButton>();
  Down(0, kIn);
  EXPECT_EQ(button->m_State, UIButtonBase::Pressed);
  Move(0, kOut);
  EXPECT_EQ(button->m_State, UIButtonBase::Normal);
  Move(0, kIn2);
  EXPECT_EQ(button->m_State, UIButtonBase::Pressed);
  Up(0, kIn2);
  EXPECT_EQ(button->m_State, UIButtonBase::Normal);
  // Each line is logged once for the whole press, although the button turned Pressed twice.
  EXPECT_EQ(log.Count("Click1"), 1);
  EXPECT_EQ(log.Count("Click2"), 1);

  Down(0, kIn);
  button->Reset();
  Up(0, kIn);
  // The one Click is from the first press; after Reset() the lift belongs to no finger of this
  // button.
  EXPECT_EQ(Commands(), std::vector<int>{UIClickButton::Click}) << "Reset lets go of the finger";
}

// While held, the button reports Idle once a frame, also in frames where only another finger acts:
// Down, two holds and a move give D, I, I, I. Outside it is silent, and sliding on counts as a new
// press. After a cancel the old finger still holds it, so a new finger gets no Down.
TEST_F(ButtonsTest, PushButtonReportsWhileHeldAndReleasesWhenLeft) {
  constexpr int D = UIPushButton::Down, I = UIPushButton::Idle, U = UIPushButton::Up;
  RunCases<UIPushButton>({
      {"held still, then lifted",
       {{Step::Down, 0, kIn}, {Step::Hold}, {Step::Hold}, {Step::Move, 0, kIn2}, {Step::Up, 0, kIn2}},
       {D, I, I, I, U}},
      {"slid off and back on",
       {{Step::Down, 0, kIn}, {Step::Move, 0, kOut}, {Step::Hold}, {Step::Move, 0, kIn}, {Step::Up, 0, kIn}},
       {D, U, D, U}},
      {"a finger sliding onto it presses it",
       {{Step::Down, 0, kOut}, {Step::Move, 0, kIn}, {Step::Up, 0, kIn}},
       {D, U}},
      {"other fingers are ignored while held",
       {{Step::Down, 0, kIn}, {Step::Down, 1, kIn2}, {Step::Up, 1, kIn2}, {Step::Up, 0, kIn}},
       {D, I, I, U}},
      {"cancelled inside keeps it held", {{Step::Down, 0, kIn}, {Step::Cancel, 0}, {Step::Down, 1, kIn}}, {D}},
  });
}

TEST_F(ButtonsTest, PushButtonSetShowsAStateAndLetsGoOfTheFinger) {
  auto button = Button<UIPushButton>();
  // Set() changes only the state shown and sends no command; the list at the end holds nothing but
  // the two presses.
  button->Set(true);
  EXPECT_TRUE(button->Get());
  Down(0, kIn);
  button->Set(false);
  EXPECT_FALSE(button->Get());
  Move(0, kIn2);  // the finger is no longer held: sliding counts as pressing again
  EXPECT_EQ(Commands(), (std::vector<int>{UIPushButton::Down, UIPushButton::Down}));
}

TEST_F(ButtonsTest, SelectButtonSelectsOnceUntilTheScreenClearsIt) {
  auto button = Button<UISelectButton>();
  // Neither touch is complete: the first begins outside and lifts inside, the second the other way
  // round. Both ends must be on the button.
  Run({{Step::Down, 0, kOut}, {Step::Up, 0, kIn}, {Step::Down, 0, kIn}, {Step::Up, 0, kOut}});
  EXPECT_TRUE(screen->events.empty()) << "began outside, or lifted outside";
  Down(0, kIn);
  EXPECT_EQ(button->m_State, UIButtonBase::Normal) << "pressing does not change the state";
  Up(0, kIn);
  EXPECT_EQ(button->m_State, UIButtonBase::Pressed);
  Run({{Step::Down, 0, kIn}, {Step::Up, 0, kIn}});
  EXPECT_EQ(Commands(), std::vector<int>{UISelectButton::Select}) << "a selected button reports nothing more";
  // Only the owner of the button can clear the selection; after that a tap reports Select again.
  button->Set(false);
  Run({{Step::Down, 0, kIn}, {Step::Up, 0, kIn}});
  EXPECT_EQ(Commands(), (std::vector<int>{UISelectButton::Select, UISelectButton::Select}));
}

// Angles run counterclockwise from the right, from 0 up to a full turn, so straight below is 3/2
// pi = 4.712389 and not -pi/2. After the press the finger is followed anywhere, here 200 pixels
// left of the centre, and the direction stays after it lifts.
TEST_F(ButtonsTest, WheelReportsTheFingersAngleAroundItsCentreAnywhere) {
  auto wheel = Button<UIWheelButton>();
  Run({{Step::Down, 0, kIn}, {Step::Move, 0, {150, 100}}, {Step::Move, 0, {-50, 150}}, {Step::Up, 0, {-50, 150}}});
  ASSERT_EQ(screen->events.size(), 4u);
  EXPECT_EQ(screen->events[0].command, UIWheelButton::Down);
  EXPECT_EQ(screen->events[1].command, UIWheelButton::Rotate);
  EXPECT_FLOAT_EQ(screen->events[1].wparam, 4.712389f) << "straight below the centre";
  EXPECT_FLOAT_EQ(screen->events[2].wparam, kPi) << "straight left, far outside the rectangle";
  EXPECT_EQ(screen->events[3].command, UIWheelButton::Up);
  EXPECT_FLOAT_EQ(wheel->Direction(), kPi);
  // The images are turned to the direction: a half turn puts the top-left corner bottom-right.
  const glm::vec3 topLeft = manager->Mesh()->Mesh()->vertices()[0];
  EXPECT_NEAR(topLeft.x, 160.0f, 1e-3f);
  EXPECT_NEAR(topLeft.y, 140.0f, 1e-3f);
}

struct StickCase {
  const char* name;
  glm::vec2 finger;
  float direction, distance;
};

TEST_F(ButtonsTest, JoysticksReportDirectionAndBoundedDistance) {
  // The distance is held between 5 and 37: a finger 100 to the right gives 37 and one 2 above
  // gives 5. At the exact centre there is no angle, so direction 0 is reported, still with the
  // minimum distance.
  const StickCase cases[] = {
      {"right, bounded by the maximum", {250, 150}, 0.0f, 37.0f},
      {"below", {150, 130}, 4.712389f, 20.0f},
      {"left, far outside the rectangle", {-50, 150}, kPi, 37.0f},
      {"up to the minimum", {150, 152}, kPi / 2.0f, 5.0f},
      {"at the centre", {150, 150}, 0.0f, 5.0f},
  };
  for (bool moving : {true, false}) {
    for (const StickCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (moving ? " (moving)" : " (fixed)"));
      manager->RemoveAll();
      std::shared_ptr<UIJoystickBase> stick;
      if (moving)
        stick = Button<UIJoystickButton>();
      else
        stick = Button<UIJoystickNoMoveButton>();
      stick->SetMinDistance(5);
      stick->SetMaxDistance(37);
      Clear();
      Run({{Step::Down, 0, kIn2}, {Step::Move, 0, c.finger}});
      ASSERT_EQ(screen->events.size(), 2u);
      // The press itself reports zeros, although the finger lands about 42 pixels from the centre;
      // values come with the first move.
      EXPECT_EQ(screen->events[0], (Event{7, UIJoystickBase::Down, 0, 0}));
      EXPECT_EQ(screen->events[1].command, UIJoystickBase::Move);
      EXPECT_FLOAT_EQ(screen->events[1].wparam, c.direction);
      EXPECT_FLOAT_EQ(screen->events[1].lparam, c.distance);
      // The place of the knob, from angle and distance: straight below at 20 gives (150, 130).
      // Only the moving stick is drawn there; the fixed one stays at its centre while the finger
      // moves.
      const glm::vec2 knob = glm::vec2(150, 150) + c.distance * glm::vec2(std::cos(c.direction), std::sin(c.direction));
      const glm::vec2 drawn = DrawnCentre();
      // The drawn quad is snapped to whole pixels.
      EXPECT_NEAR(drawn.x, moving ? knob.x : 150.0f, 1.0f);
      EXPECT_NEAR(drawn.y, moving ? knob.y : 150.0f, 1.0f);
      Up(0, c.finger);
      EXPECT_EQ(screen->events.back(), (Event{7, UIJoystickBase::Up, 0, 0}));
      EXPECT_FLOAT_EQ(stick->Distance(), 0.0f);
      EXPECT_EQ(DrawnCentre(), glm::vec2(150, 150)) << "back at the centre";
    }
  }
}

// With a minimum of 0 the centre reports distance 0. The last point is (300, 400) from the centre,
// which makes 500, and no maximum was set to cut it.
TEST_F(ButtonsTest, AnUnboundedStickAtItsCentreReportsZero) {
  auto stick = Button<UIJoystickButton>();
  stick->SetMinDistance(0);
  Run({{Step::Down, 0, kIn2}, {Step::Move, 0, {150, 150}}, {Step::Move, 0, {450, 550}}});
  EXPECT_EQ(screen->events[1], (Event{7, UIJoystickBase::Move, 0, 0}));
  EXPECT_FLOAT_EQ(screen->events[2].lparam, 500.0f) << "no maximum";
}

// Each change is followed by a frame before the drawn place is read. For the fixed stick the order
// of the setters matters: a distance set after the direction shows only at the next
// SetDirection().
TEST_F(ButtonsTest, OnlyTheMovingStickPlacesItsKnobByDistance) {
  auto moving = Button<UIJoystickButton>();
  moving->SetDirection(kPi / 2.0f);
  moving->SetDistance(30);
  w.Step();
  EXPECT_EQ(DrawnCentre(), glm::vec2(150, 180));

  manager->RemoveAll();
  auto fixed = Button<UIJoystickNoMoveButton>();
  fixed->SetDirection(kPi / 2.0f);
  fixed->SetDistance(30);
  w.Step();
  EXPECT_EQ(DrawnCentre(), glm::vec2(150, 150)) << "the distance is only stored";
  fixed->SetDirection(0.0f);
  w.Step();
  EXPECT_EQ(DrawnCentre(), glm::vec2(180, 150)) << "setting the direction places the knob";
}

// After a cancel the stick stays pressed and the hold reports nothing. A new finger can still take
// it over with its own Down and Up, unlike the push button, which ignores other fingers in that
// state.
TEST_F(ButtonsTest, CancelledSticksAndWheelsWaitForTheirFinger) {
  auto stick = Button<UIJoystickButton>();
  Run({{Step::Down, 0, kIn}, {Step::Cancel, 0}, {Step::Hold}});
  EXPECT_EQ(stick->m_State, UIButtonBase::Pressed) << "Canceled frees nothing";
  Run({{Step::Down, 1, kIn2}, {Step::Up, 1, kIn2}});
  EXPECT_EQ(Commands(), (std::vector<int>{UIJoystickBase::Down, UIJoystickBase::Down, UIJoystickBase::Up}));
}

}  // namespace
