// Buttons, selection groups, level bars and slider knobs.
#include <gtest/gtest.h>

#include "tests/ui_toolkit/ControlsFixture.h"
#include "ui_toolkit/controls/VUIButtonBlockSlider.h"
#include "ui_toolkit/controls/VUIButtonClick.h"
#include "ui_toolkit/controls/VUIButtonPush.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/controls/VUIButtonSelectGroup.h"
#include "ui_toolkit/controls/VUIButtonSelectGroupEx.h"
#include "ui_toolkit/controls/VUIButtonSelectGroupEx2.h"
#include "ui_toolkit/controls/VUIButtonSlider.h"
#include "ui_toolkit/controls/VUIButtonSliderCallBack.h"
#include "ui_toolkit/sprites/VUIRect.h"

using controls_test::ControlsTest;
using In = VUIInputType;

namespace {

// Drives buttons, selection groups, level bars and slider knobs with touches and checks three
// results: whether the touch was consumed, which command codes the screen collected and in what
// order, and what state the control keeps. A typical test adds controls, sends touches and
// compares the collected codes, clearing them between phases so that old events do not count.
// Groups and bars gather their members when they wake, so tests that add children afterwards call
// Awake again. The cancelled-finger tests use the world's pointer input instead, which takes
// effect in the next frame.
constexpr int32_t Down = VUIButtonClick::CommandDown, Up = VUIButtonClick::CommandUp,
                  Click = VUIButtonClick::CommandClick, Static = VUIButtonClick::CommandStatic;

class Buttons : public ControlsTest {};

// One touch at y 0, with the answer the screen must give for it.
struct Step {
  In type;
  float x;
  bool consumed;
};
// The codes cover the whole case, not a single step, because one touch may post none, one or two
// events.
struct ClickCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<int32_t> codes;
};

// Down and Up follow the finger across the button's edge, while Click needs a release inside. In
// the first case 0 gives Down, 80 gives Up, 10 gives Down again, and the release at 10 gives Up
// and then Click. A rest inside reports Static and drops the press, so the next move inside
// reports Down once more.
TEST_F(Buttons, ClickButtonSequences) {
  // The button covers -50..50 on both axes.
  const std::vector<ClickCase> cases = {
      {"out and back in, release inside",
       {{In::Began, 0, true}, {In::Moved, 80, true}, {In::Moved, 10, true}, {In::Ended, 10, true}},
       {Down, Up, Down, Up, Click}},
      {"release outside is no click", {{In::Began, 0, true}, {In::Ended, 80, true}}, {Down, Up}},
      {"resting inside, then moving again",
       {{In::Began, 0, true},
        {In::Stationary, 0, true},
        {In::Stationary, 0, true},
        {In::Moved, 5, true},
        {In::Ended, 5, true}},
       {Down, Static, Static, Down, Up, Click}},
      {"resting outside reports a release",
       {{In::Began, 0, true}, {In::Moved, 80, true}, {In::Stationary, 80, true}},
       {Down, Up, Up}},
      {"began outside is not taken", {{In::Began, 80, false}, {In::Moved, 0, false}, {In::Ended, 0, false}}, {}},
  };
  for (const ClickCase& c : cases) {
    // Names the running case in failure messages, since the cases share the same assertions.
    SCOPED_TRACE(c.name);
    auto* button = Add<VUIButtonClick>("Play");
    Clear();
    for (const Step& s : c.steps) EXPECT_EQ(Touch(s.type, s.x, 0), s.consumed);
    EXPECT_EQ(Codes(), c.codes);
    // Holds even for the case that ends without a release, because its finger has already left the
    // button.
    EXPECT_FALSE(button->pressed);
    // The next case puts a new button in the same place, so this one must be gone at once. One
    // case also leaves its finger down, and that capture must not carry over.
    engine::DestroyImmediate(&button->gameObject());
  }
}

// Checks that the three looks exclude one another: whichever state the button enters, its frame is
// switched on and the one shown before is switched off.
TEST_F(Buttons, ClickButtonShowsOneFrameForItsState) {
  auto* button = Add<VUIButtonClick>("Play");
  button->frameNormal = Child("Normal", &button->gameObject());
  button->framePressed = Child("Pressed", &button->gameObject());
  button->frameDisabled = Child("Disabled", &button->gameObject());
  // A child of the pressed frame, used to check that showing the frame also brings back what hangs
  // below it.
  engine::GameObject* pressedIcon = Child("Icon", button->framePressed.get());
  // The starting look is checked after one frame has run.
  w.Step();
  EXPECT_TRUE(button->frameNormal->activeSelf());
  EXPECT_FALSE(button->framePressed->activeSelf());
  Touch(In::Began, 0, 0);
  EXPECT_TRUE(button->framePressed->activeSelf());
  EXPECT_TRUE(pressedIcon->activeInHierarchy());
  EXPECT_FALSE(button->frameNormal->activeSelf());
  Touch(In::Stationary, 0, 0);  // a resting finger shows the normal look
  EXPECT_TRUE(button->frameNormal->activeSelf());
  // The disabled look replaces the others within the call, with no frame in between.
  button->SetDisabled(true);
  EXPECT_TRUE(button->frameDisabled->activeSelf());
  EXPECT_FALSE(button->frameNormal->activeSelf());
  EXPECT_FALSE(button->framePressed->activeSelf());
}

// The control with the lower z is asked first. When it is disabled it refuses the touch, and the
// screen goes on to the next control under the finger.
TEST_F(Buttons, DisabledClickButtonAndSliderLetTouchesThroughToTheControlBehind) {
  auto* behind = Add<VUIButtonClick>("Behind", {0, 0, 1});
  auto* click = Add<VUIButtonClick>("Front", {0, 0, -1});
  click->SetDisabled(true);
  EXPECT_TRUE(Touch(In::Began, 0, 0));
  EXPECT_TRUE(Touch(In::Ended, 0, 0));
  // A full tap on the rear button gives Down, Up and Click, and all three must carry its name.
  ASSERT_EQ(screen->events.size(), 3u);
  for (const auto& e : screen->events) EXPECT_EQ(e.control, "Behind");

  // Clears the place in front so that the slider is the only control ahead of the rear button.
  engine::DestroyImmediate(&click->gameObject());
  auto* slider = Add<VUIButtonSlider>("Knob", {0, 0, -1});
  slider->disabled = true;
  Clear();
  // Asks the knob directly. Through the screen, the rear button could consume the touch and hide
  // the knob's own answer.
  for (In type : {In::Began, In::Moved, In::Stationary, In::Ended})
    EXPECT_FALSE(slider->HandleInput({0, type, {0, 0}}));
  EXPECT_TRUE(Touch(In::Began, 0, 0));
  // Only the Began went through the screen after the clear, so a single Down is expected.
  ASSERT_EQ(screen->events.size(), 1u);
  EXPECT_EQ(screen->events[0].control, "Behind");
  (void)behind;
}

// For these two types the disabled state changes the look only, unlike the click button, which
// stops taking touches.
TEST_F(Buttons, PushAndSelectButtonsWorkWhileShownDisabled) {
  auto* push = Add<VUIButtonPush>("Music", {0, 0, 0});
  auto* select = Add<VUIButtonSelect>("Tab", {300, 0, 0});
  push->SetDisabled(true);
  select->SetDisabled(true);
  // The push button toggles: the first complete tap posts CommandDown and the second posts
  // CommandUp. The moves in between are consumed but post nothing.
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Touch(In::Began, 0, 0));
    EXPECT_TRUE(Touch(In::Moved, 10, 0));
    EXPECT_TRUE(Touch(In::Ended, 10, 0));
  }
  EXPECT_EQ(Codes(), (std::vector<int32_t>{VUIButtonPush::CommandDown, VUIButtonPush::CommandUp}));
  EXPECT_FALSE(push->pressed);
  // A push released outside just lets go.
  Touch(In::Began, 0, 0);
  // The release is consumed although 80 lies past the edge at 50, because the button still holds
  // the finger. The toggle does not change.
  EXPECT_TRUE(Touch(In::Ended, 80, 0));
  EXPECT_FALSE(push->pressed);
  // A finger id of -1 means that no finger is captured.
  EXPECT_EQ(push->fingerId, -1);

  Clear();
  for (int i = 0; i < 2; ++i) {  // an already selected button reports its selection again
    Touch(In::Began, 300, 0);
    Touch(In::Ended, 300, 0);
  }
  EXPECT_EQ(Codes(), (std::vector<int32_t>{VUIButtonSelect::CommandSelect, VUIButtonSelect::CommandSelect}));
  EXPECT_TRUE(select->IsSelected());
}

// A second touch replaces the captured finger without an Up for the first, so two Downs stand in a
// row. Only the release of finger 2 then produces Up and Click.
TEST_F(Buttons, SecondFingerTakesTheButtonOver) {
  Add<VUIButtonClick>("Jump");
  Touch(In::Began, 0, 0, 1);
  Touch(In::Began, 10, 0, 2);
  EXPECT_FALSE(Touch(In::Ended, 0, 0, 1));  // no longer the captured finger
  EXPECT_TRUE(Touch(In::Ended, 10, 0, 2));
  EXPECT_EQ(Codes(), (std::vector<int32_t>{Down, Down, Up, Click}));
}

// A cancel ends the press like a release outside: Up is posted but no Click, and the capture is
// cleared.
TEST_F(Buttons, CancelledFingerReleasesClickButton) {
  auto* button = Add<VUIButtonClick>("Jump");
  // Pointer changes are queued, so each one needs a Step before its effect can be checked.
  w.input().PointerDown(4, {0, 0});
  w.Step();
  ASSERT_EQ(button->fingerId, 4);
  w.input().PointerCancel(4);
  w.Step();
  EXPECT_EQ(button->fingerId, -1);
  EXPECT_FALSE(button->pressed);
  EXPECT_EQ(Codes(), (std::vector<int32_t>{Down, Up}));
  // The button is free for the next finger.
  w.input().PointerDown(5, {0, 0});
  w.Step();
  w.input().PointerUp(5, {0, 0});
  w.Step();
  EXPECT_EQ(Codes(), (std::vector<int32_t>{Down, Up, Down, Up, Click}));
}

// Selection is reported on release. A press that is cancelled must therefore leave no event
// behind, only a free button.
TEST_F(Buttons, CancelledFingerReleasesSelectButtonCapture) {
  auto* select = Add<VUIButtonSelect>("Tab");
  w.input().PointerDown(1, {0, 0});
  w.Step();
  w.input().PointerCancel(1);
  w.Step();
  EXPECT_EQ(select->fingerId, -1);
  EXPECT_TRUE(Codes().empty());
}

// Tapping one member deselects the others, and the screen still receives the member's own event
// under the member's name.
TEST_F(Buttons, RadioGroupSelectsOneAndPassesTheEventOn) {
  auto* group = Add<VUIButtonSelectGroup>("Group");
  auto* a = Add<VUIButtonSelect>("A", {-100, 0, 0}, {100, 100}, &group->gameObject());
  auto* b = Add<VUIButtonSelect>("B", {100, 0, 0}, {100, 100}, &group->gameObject());
  auto* hidden = Add<VUIButtonSelect>("Hidden", {300, 0, 0}, {100, 100}, &group->gameObject());
  // Switched off before the members are gathered, so this group leaves it out and counts two.
  hidden->gameObject().SetActive(false);
  group->Awake();  // members are gathered when the group wakes; re-gather with the tree built
  ASSERT_EQ(group->buttonSelectGroup.size(), 2u);
  // Selecting from code posts nothing to the screen, which is why the tap below accounts for the
  // only event.
  a->SetSelected(true);
  Touch(In::Began, 100, 0);
  Touch(In::Ended, 100, 0);
  EXPECT_TRUE(b->IsSelected());
  EXPECT_FALSE(a->IsSelected());
  ASSERT_EQ(screen->events.size(), 1u);
  EXPECT_EQ(screen->events[0].control, "B");
  EXPECT_EQ(screen->events[0].type, VUIButtonSelect::CommandSelect);
  // Selecting B again deselects nothing new.
  Touch(In::Began, 100, 0);
  Touch(In::Ended, 100, 0);
  EXPECT_TRUE(b->IsSelected());
  // The repeated tap is reported again although the selection did not change.
  EXPECT_EQ(screen->events.size(), 2u);
}

TEST_F(Buttons, SetSelectedLeavesInactiveButtonsAlone) {
  auto* s = Add<VUIButtonSelect>("S");
  s->gameObject().SetActive(false);
  s->SetSelected(true);
  EXPECT_FALSE(s->IsSelected());
}

// Each tab owns a page that is moved between a show and a hide position instead of being switched
// on and off.
TEST_F(Buttons, TabGroupPlacesPages) {
  auto* group = Add<VUIButtonSelectGroupEx>("Tabs");
  for (int i = 0; i < 3; ++i) {
    auto* tab = Add<VUIButtonSelect>("Tab" + std::to_string(i), {i * 100.0f, 0, 0}, {100, 100}, &group->gameObject());
    engine::GameObject* page = Child("Page" + std::to_string(i), &group->gameObject());
    // The positions are the show place and then the hide place. A different hide y for each page
    // exposes a group that mixes up its entries.
    group->tabInfo.push_back({tab, page, {0, 0, 0}, {1000, float(i), 0}});
  }
  group->Awake();
  w.Step();
  // With no tab selected yet, every page waits at its hide position.
  for (const auto& tab : group->tabInfo) EXPECT_EQ(tab.panel->transform().localPosition(), tab.hidePosition);
  group->tabInfo[0].control->SetSelected(true);
  // Tabs are 100 wide and centred at 0, 100 and 200, so this tap lands on the third, index 2.
  Touch(In::Began, 200, 0);
  Touch(In::Ended, 200, 0);
  EXPECT_EQ(group->current, 2);
  EXPECT_EQ(group->tabInfo[2].panel->transform().localPosition(), group->tabInfo[2].showPosition);
  EXPECT_EQ(group->tabInfo[0].panel->transform().localPosition(), group->tabInfo[0].hidePosition);
  EXPECT_EQ(group->tabInfo[1].panel->transform().localPosition(), group->tabInfo[1].hidePosition);
  EXPECT_FALSE(group->tabInfo[0].control->IsSelected());
}

// Unlike the plain group, this one counts inactive members too and can gather its members when it
// is asked for the current button.
TEST_F(Buttons, RememberingGroupFindsMembersAddedLaterAndHidden) {
  auto* group = Add<VUIButtonSelectGroupEx2>("List");
  // Lets the group wake while it is still empty, so the rows below are unknown to it at first.
  w.Step();
  // Rows filled after the group woke, one of them hidden.
  auto* first = Add<VUIButtonSelect>("W_Rifle", {0, 0, 0}, {100, 100}, &group->gameObject());
  auto* hidden = Add<VUIButtonSelect>("W_Hidden", {0, 300, 0}, {100, 100}, &group->gameObject());
  auto* last = Add<VUIButtonSelect>("W_Laser", {200, 0, 0}, {100, 100}, &group->gameObject());
  hidden->gameObject().SetActive(false);
  // With nothing chosen yet, the first row is the current one.
  EXPECT_EQ(group->GetCurrentButton(), first);
  ASSERT_EQ(group->buttonSelectGroup.size(), 3u);
  Touch(In::Began, 200, 0);
  Touch(In::Ended, 200, 0);
  // The index counts the hidden row: first is 0, hidden is 1 and last is 2.
  EXPECT_EQ(group->m_currentSelect, 2);
  EXPECT_EQ(group->GetCurrentButton(), last);
}

// Level n selects the first n blocks. With four blocks the level is kept within 0 to 5, so -3
// becomes 0 and 9 becomes 5, while the number of selected blocks stops at 4.
TEST_F(Buttons, LevelBarClampsToOnePastItsMembers) {
  auto* bar = Add<VUIButtonBlockSlider>("Attack");
  std::vector<VUIButtonSelect*> blocks;
  for (int i = 0; i < 4; ++i)
    blocks.push_back(Add<VUIButtonSelect>("B" + std::to_string(i), {i * 10.0f, 0, 0}, {10, 10}, &bar->gameObject()));
  bar->Awake();
  struct Case {
    int32_t level, current, selected;
  };
  for (const Case& c : std::vector<Case>{{-3, 0, 0}, {2, 2, 2}, {4, 4, 4}, {9, 5, 4}}) {
    bar->SetLevel(c.level);
    EXPECT_EQ(bar->CurrentLevel, c.current) << c.level;
    int32_t selected = 0;
    for (auto* b : blocks) selected += b->IsSelected();
    EXPECT_EQ(selected, c.selected) << c.level;
    // Blocks fill from the front, so the first is selected whenever any block is.
    EXPECT_EQ(blocks[0]->IsSelected(), c.selected > 0);
  }
}

// Supplies a track and a knob resting at its centre, (150, 20). The knob's z of 3 lets tests see
// that dragging leaves depth alone.
class Sliders : public ControlsTest {
 protected:
  void SetUp() override {
    engine::GameObject* track = Child("Track", &manager->gameObject());
    rect = track->AddComponent<VUIRect>();
    rect->rect = {100, 0, 100, 40};  // x 100..200, y 0..40
    // Called after each change to the rectangle, before a knob uses it.
    rect->UpdateRect();
    knob = Add<VUIButtonSlider>("Knob", {150, 20, 3}, {20, 20});
    knob->sliderRect = rect;
  }
  VUIRect* rect = nullptr;
  VUIButtonSlider* knob = nullptr;
};

// The knob keeps the distance at which it was grabbed. Touching at (152, 22) leaves an offset of 2
// on both axes, so a move to 177 puts the knob at 175, and (175 - 100) / 100 gives 0.75. Positions
// are clamped to the track before the fractions are taken.
TEST_F(Sliders, KnobFractionAndClamping) {
  EXPECT_TRUE(Touch(In::Began, 152, 22));
  struct Case {
    float x, y;
    float wparam, lparam, knobX, knobY;
  };
  for (const Case& c : std::vector<Case>{{177, 22, 0.75f, 0.5f, 175, 20},
                                         {1000, 22, 1.0f, 0.5f, 200, 20},
                                         {-1000, -1000, 0.0f, 0.0f, 100, 0},
                                         {152, 1000, 0.5f, 1.0f, 150, 40}}) {
    // Each move must post exactly one event, so earlier ones are dropped first.
    Clear();
    EXPECT_TRUE(Touch(In::Moved, c.x, c.y));
    ASSERT_EQ(screen->events.size(), 1u);
    EXPECT_EQ(screen->events[0].type, VUIButtonSlider::CommandSlider);
    EXPECT_FLOAT_EQ(screen->events[0].wparam, c.wparam);
    EXPECT_FLOAT_EQ(screen->events[0].lparam, c.lparam);
    EXPECT_FLOAT_EQ(knob->transform().position().x, c.knobX);
    EXPECT_FLOAT_EQ(knob->transform().position().y, c.knobY);
    EXPECT_FLOAT_EQ(knob->transform().position().z, 3);
  }
  Clear();
  // The release is far from the knob yet still belongs to it, and it posts Up without a last
  // slider event.
  EXPECT_TRUE(Touch(In::Ended, 0, 0));
  EXPECT_EQ(Codes(), std::vector<int32_t>{VUIButtonSlider::CommandUp});
  EXPECT_FALSE(knob->pressed);
}

// A track of height 0 has no range to divide by, so its fraction is fixed at 0 while the other
// axis still works: 175 gives 0.75.
TEST_F(Sliders, FlatTravelGivesZeroOnThatAxisAndNoRectIgnoresMoves) {
  rect->rect = {100, 10, 100, 0};
  rect->UpdateRect();
  Touch(In::Began, 150, 20);
  Touch(In::Moved, 175, 90);
  ASSERT_EQ(screen->events.size(), 2u);
  EXPECT_FLOAT_EQ(screen->events[1].wparam, 0.75f);
  EXPECT_FLOAT_EQ(screen->events[1].lparam, 0.0f);
  knob->sliderRect = nullptr;
  Clear();
  // Without a track the held knob still consumes the move, but it has no fraction to report.
  EXPECT_TRUE(Touch(In::Moved, 100, 0));
  EXPECT_TRUE(Codes().empty());
}

// Each delegate runs after the matching event has reached the screen, and a drag can be handed to
// the knob by code instead of starting with a touch on it.
TEST_F(Sliders, CallBackKnobCallsCodeAfterEachEventAndTakesOverDrags) {
  auto* cb = Add<VUIButtonSliderCallBack>("Drag", {150, 20, 0}, {20, 20});
  cb->sliderRect = rect;
  cb->disabled = true;  // a handed-over drag starts even on a disabled knob
  std::vector<std::string> calls;
  cb->begin_delegate = [&](VUIInput in) {
    // Recording the number of posted codes proves the order: "begin 1" means the down event was
    // already there.
    calls.push_back("begin " + std::to_string(Codes().size()));
    (void)in;
  };
  cb->move_delegate = [&](VUIInput in) { calls.push_back("move " + std::to_string(int(in.position.x))); };
  cb->end_delegate = [&](VUIInput) { calls.push_back("end"); };
  // The fixture's own knob sits at the same x and y, so it is switched off to leave one possible
  // receiver.
  knob->gameObject().SetActive(false);
  // The position is well outside the knob. The call captures finger 7 anyway, and later touches of
  // that finger go to the knob.
  cb->SimCommandDown({7, In::Began, {400, 400}});
  EXPECT_EQ(cb->fingerId, 7);
  // Enabled again before the drag goes on, since a disabled knob refuses moves and releases.
  cb->disabled = false;
  Touch(In::Moved, 410, 400, 7);
  Touch(In::Ended, 410, 400, 7);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin 1", "move 410", "end"}));
  EXPECT_EQ(Codes(), (std::vector<int32_t>{1, 3, 2}));
}

}  // namespace
