// The legacy drag, rotation and pinch areas under real touches.
#include <gtest/gtest.h>

#include <cmath>

#include "legacy_ui/ui/gestures/UIMove.h"
#include "legacy_ui/ui/gestures/UIRotate.h"
#include "legacy_ui/ui/gestures/UIZoom.h"
#include "tests/legacy_ui/LegacyUiFixture.h"

using legacy_test::Event;
using legacy_test::LegacyUiTest;
using legacy_test::Step;

namespace {

// Every area covers x 100..200, y 100..200 unless a test says otherwise.
const engine::Rect kArea{100, 100, 100, 100};
// kIn is the middle of kArea. kOut lies at the same height but 100 past the right edge, so a move
// between them leaves the area through x alone.
const glm::vec2 kIn{150, 150}, kOut{300, 150};

class GesturesTest : public LegacyUiTest {};

TEST_F(GesturesTest, ATapInADragOrRotationAreaReportsNothingAndTakesNothing) {
  // Both areas cover the same square and both see the finger. No move comes between the press and
  // the lift, so neither gesture begins, and without a beginning there is neither an End nor a
  // taken touch.
  Add<UIMove>(1, kArea);
  Add<UIRotate>(2, kArea);
  Down(0, kIn);
  EXPECT_FALSE(Answer(0));
  Up(0, kIn);
  EXPECT_FALSE(Answer(0));
  EXPECT_TRUE(screen->events.empty());
}

TEST_F(GesturesTest, DragStartsPastItsThresholdsAndReportsEachMove) {
  auto drag = Add<UIMove>(1, kArea);
  // Begin carries no distance. The Move posted right after it, for the same touch, carries the
  // whole way from the press: 113 - 110 = 3 and 151 - 150 = 1.
  Run({{Step::Down, 0, {110, 150}}, {Step::Move, 0, {113, 151}}});
  EXPECT_EQ(screen->events, (std::vector<Event>{{1, UIMove::Begin, 0, 0}, {1, UIMove::Move, 3, 1}}))
      << "without thresholds the first move starts the drag";
  EXPECT_TRUE(Answer(0));
  Clear();
  // Each report is measured from the one before, not from the press: 120 - 113 = 7 and 149 - 151 =
  // -2. The lift happens where the finger already was, so it adds an End but no further Move.
  Run({{Step::Move, 0, {120, 149}}, {Step::Up, 0, {120, 149}}});
  EXPECT_EQ(screen->events, (std::vector<Event>{{1, UIMove::Move, 7, -2}, {1, UIMove::End, 0, 0}}));
  EXPECT_TRUE(Answer(0));

  drag->SetMinX(10);
  drag->SetMinY(10);
  Clear();
  // The distance is taken from the press until the drag starts. The steps reach 4, then 8, both
  // short of 10. The next reaches 12, and its Move reports all 12, so the way spent under the
  // threshold is not lost.
  Run({{Step::Down, 0, {110, 150}}, {Step::Move, 0, {114, 150}}, {Step::Move, 0, {118, 150}}});
  EXPECT_TRUE(screen->events.empty()) << "small moves add up";
  EXPECT_FALSE(Answer(0));
  Move(0, {122, 150});
  EXPECT_EQ(screen->events, (std::vector<Event>{{1, UIMove::Begin, 0, 0}, {1, UIMove::Move, 12, 0}}));
}

TEST_F(GesturesTest, ADragIgnoresItsFingerOutsideTheAreaAndPostsNoEndThere) {
  Add<UIMove>(1, kArea);
  Run({{Step::Down, 0, {110, 150}}, {Step::Move, 0, {120, 150}}, {Step::Move, 0, kOut}});
  EXPECT_EQ(Commands(), (std::vector<int>{UIMove::Begin, UIMove::Move}));
  // The skipped move to kOut left the last reported point at (120, 150), hence (10, 10) here.
  Move(0, {130, 160});
  EXPECT_EQ(screen->events.back(), (Event{1, UIMove::Move, 10, 10})) << "measured from the last report";
  Clear();
  Run({{Step::Move, 0, kOut}, {Step::Up, 0, kOut}});
  EXPECT_TRUE(screen->events.empty()) << "no End outside";
  // A new finger starts afresh without an End for the old drag.
  Run({{Step::Down, 1, kIn}, {Step::Up, 1, kIn}});
  EXPECT_TRUE(screen->events.empty());
}

// Angles are in radians. A radius of 40 about the area's centre keeps every point within 110..190,
// so no rotation step is dropped for being outside.
glm::vec2 OnCircle(float angle) { return glm::vec2(150, 150) + 40.0f * glm::vec2(std::cos(angle), std::sin(angle)); }

TEST_F(GesturesTest, RotationTakesTheShorterWayAcrossZero) {
  Add<UIRotate>(1, kArea);
  // The plain difference is 0.1 - 6.2 = -6.1, nearly a full turn backwards. Adding 2 pi gives the
  // short way, about 0.183 forwards, and the way back below must give the same amount negated.
  Run({{Step::Down, 0, OnCircle(6.2f)}, {Step::Move, 0, OnCircle(0.1f)}});
  ASSERT_EQ(screen->events.size(), 2u);
  EXPECT_EQ(screen->events[0].command, UIRotate::Begin);
  EXPECT_EQ(screen->events[1].command, UIRotate::Rotate);
  EXPECT_NEAR(screen->events[1].wparam, 0.1f + 6.2831855f - 6.2f, 1e-4f);
  Move(0, OnCircle(6.2f));
  EXPECT_NEAR(screen->events.back().wparam, -(0.1f + 6.2831855f - 6.2f), 1e-4f);
  Up(0, OnCircle(6.2f));
  EXPECT_EQ(screen->events.back().command, UIRotate::End);
  EXPECT_TRUE(Answer(0));
}

TEST_F(GesturesTest, RotationStartsPastItsThreshold) {
  auto rotate = Add<UIRotate>(1, kArea);
  rotate->SetMinRotate(0.5f);
  // The turn from the press is 0.3 here, below 0.5, and 0.6 after the next move, which starts the
  // gesture and is reported whole.
  Run({{Step::Down, 0, OnCircle(1.0f)}, {Step::Move, 0, OnCircle(1.3f)}});
  EXPECT_TRUE(screen->events.empty());
  Move(0, OnCircle(1.6f));
  ASSERT_EQ(Commands(), (std::vector<int>{UIRotate::Begin, UIRotate::Rotate}));
  EXPECT_NEAR(screen->events[1].wparam, 0.6f, 1e-4f) << "measured from where the finger began";
}

class PinchTest : public GesturesTest {
 protected:
  // The area spans 0..400 on both axes, so the fingers below are inside it except where one is
  // sent to x 500.
  void SetUp() override { Add<UIZoom>(1, {0, 0, 400, 400}); }
};

TEST_F(PinchTest, TwoFingersBeginAndTheFirstToLiftEnds) {
  Down(0, {100, 100});
  EXPECT_TRUE(screen->events.empty());
  Down(1, {200, 100});
  EXPECT_EQ(screen->events, (std::vector<Event>{{1, UIZoom::Begin, 0, 0}}));
  EXPECT_FALSE(Answer(1)) << "Began never counts as a hit";

  // The value is the change in the distance between the fingers: 100 at the start, 150 now, so 50.
  // Finger 0 later stops at x 150, leaving 100 between them, so -50.
  Move(1, {250, 100});
  EXPECT_EQ(screen->events.back(), (Event{1, UIZoom::Zoom, 50, 0})) << "spreading is positive";
  Move(0, {500, 100});
  EXPECT_EQ(screen->events.size(), 2u) << "a move outside the area is skipped";
  Move(0, {150, 100});
  EXPECT_EQ(screen->events.back(), (Event{1, UIZoom::Zoom, -50, 0})) << "the whole change since the last report";

  Up(0, {150, 100});
  EXPECT_EQ(screen->events.back(), (Event{1, UIZoom::End, 0, 0}));
  EXPECT_TRUE(Answer(0));
  Clear();
  Up(1, {250, 100});
  EXPECT_TRUE(screen->events.empty());
  EXPECT_FALSE(Answer(1));
}

TEST_F(PinchTest, ANewFingerFillsTheSlotItsTurnNamesAndBeginsAgain) {
  Run({{Step::Down, 0, {100, 100}}, {Step::Down, 1, {200, 100}}, {Step::Down, 2, {100, 300}}});
  EXPECT_EQ(Commands(), (std::vector<int>{UIZoom::Begin, UIZoom::Begin})) << "the third finger replaced the first";
  Move(0, {50, 50});
  EXPECT_EQ(screen->events.size(), 2u) << "the replaced finger no longer counts";
  // Fingers 1 and 2 are now the pair. Their distance grows from about 223.6 to 269.3, so the zoom
  // is about 45.7. Had finger 0 still held a slot, the result would differ.
  Move(2, {100, 350});
  ASSERT_EQ(screen->events.size(), 3u);
  EXPECT_NEAR(screen->events[2].wparam, std::hypot(100.0f, 250.0f) - std::hypot(100.0f, 200.0f), 1e-3f);

  // After an End the freed slot takes the next finger.
  Clear();
  Run({{Step::Up, 1, {200, 100}}, {Step::Down, 3, {200, 200}}});
  EXPECT_EQ(Commands(), (std::vector<int>{UIZoom::End, UIZoom::Begin}));
}

}  // namespace
