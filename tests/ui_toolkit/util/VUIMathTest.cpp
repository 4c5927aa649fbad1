/*
 * Checks VUIMath's conversions and small physics steps against values worked out by hand. Most
 * tests are plain calls compared with constants; the wrap test also captures the log, and the
 * half-pixel test needs a TestWorld because its result depends on the app's platform. Rounding
 * recurs throughout: halves go to the even neighbour, so many inputs sit exactly on .5.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/util/VUIMath.h"

// 'F' and 'G' both give 15, so a caller cannot tell a bad digit from a real F by the result.
TEST(VUIMath, HexDigitsOfBothCasesAndFifteenForAnythingElse) {
  struct Case {
    char ch;
    int value;
  } cases[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'a', 10}, {'F', 15}, {'f', 15},
               {'c', 12}, {'G', 15}, {'g', 15}, {'-', 15}, {' ', 15}, {'\0', 15}};
  for (const Case& c : cases) EXPECT_EQ(VUIMath::HexToDecimal(c.ch), c.value) << "'" << c.ch << "'";
}

TEST(VUIMath, ColourPacksAsRrggbbaaWithHalvesRoundedToEven) {
  EXPECT_EQ(VUIMath::ColorToInt(engine::Color(1, 1, 1, 1)), -1);
  EXPECT_EQ(VUIMath::ColorToInt(engine::Color(1, 0, 0, 1)), static_cast<int32_t>(0xFF0000FFu));
  // 0.5 x 255 = 127.5 rounds to 128 (even); 2.5/255 x 255 = 2.5 rounds to 2 (even).
  EXPECT_EQ(VUIMath::ColorToInt(engine::Color(0.5f, 0, 2.5f / 255.0f, 0)), static_cast<int32_t>(0x80000200u));
  // 3.5 rounds up to 4, the even neighbour, and 4 in the blue byte is 4 << 8 = 0x400.
  EXPECT_EQ(VUIMath::ColorToInt(engine::Color(0, 0, 3.5f / 255.0f, 0)), 0x400);
  // Channels are not clamped: 2 x 255 = 510 spills into the red byte.
  EXPECT_EQ(VUIMath::ColorToInt(engine::Color(0, 2, 0, 0)), 510 << 16);

  engine::Color white = VUIMath::IntToColor(-1);
  EXPECT_FLOAT_EQ(white.r, 1.0f);
  EXPECT_FLOAT_EQ(white.a, 1.0f);
  engine::Color c = VUIMath::HexToColor(0xFF800040u);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  EXPECT_NEAR(c.a, 64 / 255.0f, 1e-6);
}

TEST(VUIMath, WrapAngleAndRotateTowards) {
  struct Case {
    float in, out;
  } cases[] = {{540, 180}, {-190, 170}, {180, 180}, {-180, -180}, {181, -179}, {720.5f, 0.5f}, {-900, -180}};
  // Both ends of the range are kept as they are: 180 stays 180 and -180 stays -180, while 181 -
  // 360 = -179.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(VUIMath::WrapAngle(c.in), c.out) << c.in;

  // The difference -340 wraps to 20 and is then cut to the step of 5, giving 175.
  EXPECT_FLOAT_EQ(VUIMath::RotateTowards(170, -170, 5), 175);  // the short way, across 180
  EXPECT_FLOAT_EQ(VUIMath::RotateTowards(10, 20, 30), 20);
  EXPECT_FLOAT_EQ(VUIMath::RotateTowards(10, -20, 5), 5);
}

TEST(VUIMath, WrapAngleEndsOnHugeAndInfiniteAngles) {
  engine::LogCapture log;
  // Neighbouring floats near 1e30 lie much further apart than 360, so subtracting single turns
  // would leave the value unchanged and a loop doing so would not end.
  float huge = VUIMath::WrapAngle(1e30f);
  EXPECT_GE(huge, -180.0f);
  EXPECT_LE(huge, 180.0f);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  EXPECT_EQ(VUIMath::WrapAngle(INFINITY), 0.0f);
  EXPECT_EQ(VUIMath::WrapAngle(-INFINITY), 0.0f);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
}

TEST(VUIMath, PixelAndTextureRectangles) {
  engine::Rect uv = VUIMath::ConvertToTexCoords(engine::Rect(0, 0, 32, 16), 128, 64);
  EXPECT_FLOAT_EQ(uv.xMin(), 0.0f);
  EXPECT_FLOAT_EQ(uv.xMax(), 0.25f);
  // Pixel y runs down and texture v runs up: the bottom edge at 16 of 64 becomes 1 - 16/64 = 0.75.
  EXPECT_FLOAT_EQ(uv.yMin(), 0.75f);
  EXPECT_FLOAT_EQ(uv.yMax(), 1.0f);
  // A zero texture width returns the rectangle unchanged instead of dividing by zero.
  EXPECT_EQ(VUIMath::ConvertToTexCoords(engine::Rect(1, 2, 3, 4), 0, 64), engine::Rect(1, 2, 3, 4));

  engine::Rect px = VUIMath::ConvertToPixels(uv, 128, 64, false);
  EXPECT_EQ(px, engine::Rect(0, 0, 32, 16));
  // Edges at 2.5 and 3.5 pixels round to 2 and 4.
  engine::Rect rounded = VUIMath::ConvertToPixels(engine::Rect(2.5f / 100, 0, 1.0f / 100, 1), 100, 1, true);
  EXPECT_FLOAT_EQ(rounded.xMin(), 2.0f);
  EXPECT_FLOAT_EQ(rounded.xMax(), 4.0f);

  // The edges are rounded, not the size.
  engine::Rect perfect = VUIMath::MakePixelPerfect(engine::Rect(0.5f, 1.5f, 2.0f, 2.0f));
  EXPECT_FLOAT_EQ(perfect.xMin(), 0.0f);
  EXPECT_FLOAT_EQ(perfect.yMin(), 2.0f);
  EXPECT_FLOAT_EQ(perfect.xMax(), 2.0f);  // 2.5
  EXPECT_FLOAT_EQ(perfect.yMax(), 4.0f);  // 3.5

  engine::Rect snapped = VUIMath::MakePixelPerfect(engine::Rect(0.26f / 10, 0, 5.0f / 10, 1), 10, 10);
  // In pixels the edges are 0.26 and 5.26; they round to 0 and 5, and 5/10 is 0.5.
  EXPECT_FLOAT_EQ(snapped.xMin(), 0.0f);
  EXPECT_FLOAT_EQ(snapped.xMax(), 0.5f);
}

TEST(VUIMath, ConstrainRectPullsContentBackInsideItsArea) {
  // The result is the shift to add: x 0..10 must move by 2 to start at 2.
  EXPECT_EQ(VUIMath::ConstrainRect({0, 5}, {10, 15}, {2, 0}, {20, 20}), glm::vec2(2, 0));
  EXPECT_EQ(VUIMath::ConstrainRect({15, 0}, {25, 1}, {2, 0}, {20, 20}), glm::vec2(-5, 0));
  // Content 30 wide in an area 10 wide: the area widens by 20 on both sides first.
  EXPECT_EQ(VUIMath::ConstrainRect({-30, 0}, {0, 1}, {0, 0}, {10, 1}), glm::vec2(10, 0));
}

TEST(VUIMath, SpringsStepInWholeMilliseconds) {
  EXPECT_FLOAT_EQ(VUIMath::SpringLerp(3.0f, 10.0f, 8.0f, 0.0004f), 3.0f);  // rounds to no step
  // 0.0005 s is 0.5 ms: half to even is no step; 0.0015 s is two steps.
  EXPECT_FLOAT_EQ(VUIMath::SpringLerp(0.0f, 60.0f, 0.0f, 0.0005f), 0.0f);
  // At strength 0 each step covers a sixtieth of the remaining way: 0 to 1, then 59/60 more.
  EXPECT_FLOAT_EQ(VUIMath::SpringLerp(0.0f, 60.0f, 0.0f, 0.0015f), 1.0f + (59.0f / 60.0f));
  glm::vec3 moved = VUIMath::SpringLerp(glm::vec3(0), glm::vec3(60, 0, 0), 0.0f, 0.001f);
  EXPECT_FLOAT_EQ(moved.x, 1.0f);

  glm::vec3 velocity(100, 0, 0);
  glm::vec3 offset = VUIMath::SpringDampen(velocity, 500.0f, 0.002f);
  // Each of the two steps adds velocity x 0.06 and then halves the velocity, which is updated in
  // place: 100, 50, 25.
  EXPECT_FLOAT_EQ(offset.x, 100 * 0.06f + 50 * 0.06f);
  EXPECT_FLOAT_EQ(velocity.x, 25.0f);
}

TEST(VUIMath, HalfPixelOffsetOnlyOnTheWindowsPlayer) {
  engine::testing::TestWorld w;
  glm::vec3 p(10, 20, 3);
  EXPECT_EQ(VUIMath::ApplyHalfPixelOffset(p), p);
  // From here x moves by -0.5 and y by +0.5, while z stays.
  w->app().platform = engine::RuntimePlatform::WindowsPlayer;
  EXPECT_EQ(VUIMath::ApplyHalfPixelOffset(p), glm::vec3(9.5f, 20.5f, 3));
  // Scale 2.5 rounds to 2 (even): shifted; 3 is odd: kept.
  EXPECT_EQ(VUIMath::ApplyHalfPixelOffset(p, glm::vec3(2.5f, 3, 1)), glm::vec3(9.5f, 20, 3));
}
