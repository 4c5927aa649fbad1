// The list scroller: drag threshold, rubber band, borders, inertia, page stops and settling.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ui_toolkit/ControlsFixture.h"
#include "ui_toolkit/controls/VUIButtonClick.h"
#include "ui_toolkit/gestures/VUIScroll.h"

using controls_test::ControlsTest;
using In = VUIInputType;

namespace {

// Counts the scroll messages its content receives.
class ContentProbe : public engine::Component {
 public:
  int begins = 0, moves = 0, ends = 0;
  void OnScrollBegin() { ++begins; }
  void OnScrollMove() { ++moves; }
  void OnScrollEnd() { ++ends; }
  static void Reflect(engine::TypeInfo<ContentProbe>& t) {
    t.Message("OnScrollBegin", &ContentProbe::OnScrollBegin)
        .Message("OnScrollMove", &ContentProbe::OnScrollMove)
        .Message("OnScrollEnd", &ContentProbe::OnScrollEnd);
  }
};

class Scroll : public ControlsTest {
 protected:
  Scroll() {
    engine::Registry::Instance().Register<ContentProbe>("ContentProbe");
    scroll = Add<VUIScroll>("List", {0, 0, 0}, {1000, 1000});
    scroll->rangeXMin = -200;
    scroll->rangeXMax = 0;
    scroll->borderXMin = -300;
    scroll->borderXMax = 100;
    content = w.Create("Rows");
    probe = content->AddComponent<ContentProbe>();
    scroll->scrollObject = content;
  }
  // Drags finger 0 in one step per frame, so the scroller samples the speed.
  void Drag(glm::vec2 from, glm::vec2 to, int frames) {
    Touch(In::Began, from.x, from.y);
    for (int i = 1; i <= frames; ++i) {
      const glm::vec2 p = from + (to - from) * (float(i) / float(frames));
      Touch(In::Moved, p.x, p.y);
      w.Step();
    }
  }
  // Steps until the release is over (or a bound is reached).
  int Settle(int maxFrames = 2000) {
    int frames = 0;
    while (scroll->scroll && frames < maxFrames) {
      w.Step();
      ++frames;
    }
    return frames;
  }
  VUIScroll* scroll = nullptr;
  engine::GameObject* content = nullptr;
  ContentProbe* probe = nullptr;
};

TEST_F(Scroll, SmallDragPostsNothingAndItsReleasePassesThroughToAButtonBehind) {
  auto* row = Add<VUIButtonClick>("Row", {0, 0, 5}, {100, 100});
  EXPECT_TRUE(Touch(In::Began, 0, 0));  // the scroller lets the touch-down through to the row
  EXPECT_FALSE(scroll->HandleInput({0, In::Moved, {3, -3}}));
  EXPECT_TRUE(Touch(In::Ended, 2, 2));
  EXPECT_EQ(Codes(), (std::vector<int32_t>{VUIButtonClick::CommandDown, VUIButtonClick::CommandUp,
                                           VUIButtonClick::CommandClick}));
  EXPECT_EQ(probe->begins, 0);
  (void)row;
}

TEST_F(Scroll, DragMovesTheContentAndPastTheRangeOnlyAQuarter) {
  scroll->size = {5000, 5000};
  Touch(In::Began, 0, 0);
  EXPECT_FALSE(Touch(In::Moved, -50, 0));
  EXPECT_EQ(Codes(), (std::vector<int32_t>{VUIScroll::CommandBegin, VUIScroll::CommandMove}));
  EXPECT_FLOAT_EQ(scroll->position.x, -50);  // the first move carries all since touch-down
  EXPECT_FLOAT_EQ(content->transform().localPosition().x, -50);
  EXPECT_EQ(probe->begins, 1);
  Touch(In::Moved, 0, 0);   // back to 0, the top of the rest range
  Touch(In::Moved, 40, 0);  // starting at the top, the whole movement
  EXPECT_FLOAT_EQ(scroll->position.x, 40);
  Touch(In::Moved, 80, 0);  // starting past it, a quarter
  EXPECT_FLOAT_EQ(scroll->position.x, 50);
  Touch(In::Moved, 1000, 0);  // never past the border
  EXPECT_FLOAT_EQ(scroll->position.x, 100);
  EXPECT_FLOAT_EQ(screen->events.back().wparam, 100);
  Touch(In::Moved, 900, 0);  // moving back in from beyond the range is not damped
  EXPECT_FLOAT_EQ(scroll->position.x, 0);
  Touch(In::Moved, -400, 0);  // nor moving past the bottom; the border still holds
  EXPECT_FLOAT_EQ(scroll->position.x, -300);
  Touch(In::Moved, -440, 0);  // below the range, further out is damped too
  EXPECT_FLOAT_EQ(scroll->position.x, -300);
  Touch(In::Moved, -400, 0);
  EXPECT_FLOAT_EQ(scroll->position.x, -260);
}

TEST_F(Scroll, ReleasePastTheRangeGlidesBackAndEndsOnWholeUnits) {
  Touch(In::Began, 0, 0);
  Touch(In::Moved, 10, 0);
  Touch(In::Moved, 210, 0);  // 10 + 200 / 4 = 60, past rangeXMax 0
  ASSERT_FLOAT_EQ(scroll->position.x, 60);
  w.Step(200);  // the finger rests: its speed decays
  scroll->moveSpeed = glm::vec2(0.0f);
  EXPECT_TRUE(Touch(In::Ended, 210, 0));  // a drag's release is taken
  Clear();
  w.Step();
  EXPECT_NEAR(scroll->position.x, 60 - 60 * 1.5f / 60.0f, 1e-4);
  EXPECT_TRUE(Codes().empty() || Codes().back() == VUIScroll::CommandMove);
  Settle();
  EXPECT_FLOAT_EQ(scroll->position.x, 0);
  ASSERT_GE(Codes().size(), 2u);
  EXPECT_EQ(Codes().back(), VUIScroll::CommandEnd);
  EXPECT_EQ(Codes()[Codes().size() - 2], VUIScroll::CommandMove);
  EXPECT_EQ(probe->ends, 1);
}

TEST_F(Scroll, EndOfReleaseTruncatesTheContentTowardZero) {
  for (float x : {12.8f, -12.8f}) {
    scroll->rangeXMin = -300;
    scroll->rangeXMax = 100;
    scroll->position = {x, 0};
    Touch(In::Began, 0, 0);
    Touch(In::Ended, 0, 0);
    Settle();
    EXPECT_FLOAT_EQ(scroll->position.x, x);
    EXPECT_FLOAT_EQ(content->transform().localPosition().x, std::trunc(x));
  }
}

TEST_F(Scroll, FlickGlidesOnWithInertiaAndStopsAtTheBorder) {
  Drag({0, 0}, {-60, 0}, 6);  // 10 units per frame: 600 units/s
  EXPECT_LT(scroll->moveSpeed.x, -50);
  Touch(In::Ended, -60, 0);
  const float released = scroll->position.x;
  w.Step();
  EXPECT_LT(scroll->position.x, released);
  Settle();
  EXPECT_LT(scroll->position.x, released);
  EXPECT_EQ(Codes().back(), VUIScroll::CommandEnd);

  // A flick hard enough to carry the content far past the range: the glide stops on the
  // border, and the content settles back to the end of the range.
  Clear();
  Drag({0, 0}, {-60, 0}, 6);
  scroll->moveSpeed = {-6000, 0};
  Touch(In::Ended, -60, 0);
  float furthest = scroll->position.x;
  for (int frame = 0; scroll->scroll && frame < 2000; ++frame) {
    w.Step();
    furthest = std::min(furthest, scroll->position.x);
  }
  EXPECT_FLOAT_EQ(furthest, scroll->borderXMin);
  EXPECT_FLOAT_EQ(scroll->position.x, scroll->rangeXMin);
  EXPECT_EQ(Codes().back(), VUIScroll::CommandEnd);
}

TEST_F(Scroll, PagedAxisTurnsOnePageOnAFlickUnlessOnTheLast) {
  struct Case {
    float start, speed, page;
  };
  scroll->pageX = {0, -100, -200};
  scroll->rangeXMin = -200;
  for (const Case& c :
       std::vector<Case>{{-10, 80, -100}, {-10, 20, 0}, {-110, -80, 0}, {-190, 80, -200}, {-150, 0, -100}}) {
    // Speeds as the finger's smoothed speed at release; an entry's index grows as the x falls.
    scroll->position = {c.start, 0};
    Touch(In::Began, 0, 0);
    scroll->moveSpeed = {c.speed, 0};
    Touch(In::Ended, 0, 0);
    EXPECT_FLOAT_EQ(scroll->pagePositionX, c.page) << c.start << " " << c.speed;
    Settle();
    EXPECT_FLOAT_EQ(scroll->position.x, c.page);
  }
}

TEST_F(Scroll, TouchDuringTheReleaseStopsItWithoutAnEnd) {
  scroll->position = {80, 0};
  Touch(In::Began, 0, 0);
  Touch(In::Ended, 0, 0);
  w.Step(3);
  ASSERT_TRUE(scroll->scroll);
  const float where = scroll->position.x;
  Clear();
  Touch(In::Began, 0, 0);
  w.Step(10);
  EXPECT_FALSE(scroll->scroll);
  EXPECT_FLOAT_EQ(scroll->position.x, where);
  EXPECT_TRUE(Codes().empty());
}

TEST_F(Scroll, PausedGameFreezesTheRelease) {
  scroll->position = {80, 0};
  Touch(In::Began, 0, 0);
  Touch(In::Ended, 0, 0);
  engine::Time::SetTimeScale(0.0f);
  w.Step(10);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_FLOAT_EQ(scroll->position.x, 80);
  EXPECT_TRUE(scroll->scroll);
}

TEST_F(Scroll, CancelledFingerIsReleasedAndTheContentSettles) {
  scroll->position = {50, 0};
  w.input().PointerDown(3, {0, 0});
  w.Step();
  ASSERT_TRUE(scroll->touch);
  w.input().PointerCancel(3);
  w.Step();
  EXPECT_FALSE(scroll->touch);
  EXPECT_EQ(scroll->fingerId, -1);
  Settle();
  EXPECT_FLOAT_EQ(scroll->position.x, 0);
}

}  // namespace
