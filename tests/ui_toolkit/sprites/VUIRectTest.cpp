/*
 * Checks that VUIRect turns its local rectangle into a stored world rectangle, converts that into
 * another transform's space on request, and intersects two rectangles. The stored value changes on
 * UpdateRect, or on each step when the component is live.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/sprites/VUIRect.h"

using engine::Rect;

TEST(VUIRect, KeepsItsRectangleInWorldSpaceAndGivesItBackInAnyLocalSpace) {
  engine::testing::TestWorld w;
  engine::GameObject* parent = w.Create("Parent");
  parent->transform().SetPosition({10, 20, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  engine::GameObject* child = w.Create("Rect");
  child->transform().SetParent(&parent->transform(), false);
  VUIRect* r = child->AddComponent<VUIRect>();
  r->rect = Rect(-5, -1, 10, 2);
  r->UpdateRect();
  // The parent's scale of 2 and position give x = 10 - 5 * 2 = 0, y = 20 - 1 * 2 = 18 and a
  // doubled size.
  EXPECT_EQ(r->GetRect(), Rect(0, 18, 20, 4));
  EXPECT_EQ(r->GetRectLocal(parent->transform()), Rect(-5, -1, 10, 2));

  // A static rectangle stays put until updated; a live one follows every frame.
  w.Step();
  parent->transform().SetPosition({0, 0, 0});
  w.Step();
  EXPECT_EQ(r->GetRect(), Rect(0, 18, 20, 4));
  r->Static = false;
  w.Step();
  EXPECT_EQ(r->GetRect(), Rect(-10, -2, 20, 4));
}

TEST(VUIRect, RectIntersectGivesZeroSizeWhenRectanglesOnlyTouchOrMiss) {
  // The corner is the larger of the two minimums, and a negative size becomes 0: in the third case
  // 10 - 20 = -10 gives width 0 at x = 20.
  struct Case {
    Rect a, b, expected;
  } cases[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
      {{0, 0, 10, 10}, {10, 0, 5, 10}, {10, 0, 0, 10}},  // touching edges
      {{0, 0, 10, 10}, {20, 20, 5, 5}, {20, 20, 0, 0}},
      {{0, 0, 10, 10}, {-5, -5, 30, 30}, {0, 0, 10, 10}},
  };
  for (const Case& c : cases) EXPECT_EQ(VUIRect::RectIntersect(c.a, c.b), c.expected);
}
