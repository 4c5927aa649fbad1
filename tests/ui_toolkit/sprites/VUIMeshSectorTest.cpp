/*
 * Checks how a pie slice between two angles is cut out of a rectangular sprite. The fixture's
 * Build stores the angles in the component, runs BuildGeometry and returns the result; since
 * BuildGeometry writes the normalised angles back, tests can read them from the component
 * afterwards. Angles run counter-clockwise from the right, and the outline gets an extra point at
 * each diagonal strictly inside the slice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/sprites/VUIMeshSector.h"

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

class VUIMeshSectorTest : public ::testing::Test {
 protected:
  VUIGeometry Build(float begin, float end, float w = 100, float h = 100) {
    sector->angleBegin = begin;
    sector->angleEnd = end;
    VUIGeometry g;
    sector->BuildGeometry(g, w, h, uv, glm::vec3(0));
    return g;
  }
  // The world must be declared before the sector, whose initialiser uses it.
  engine::testing::TestWorld world;
  VUIMeshSector* sector = world.CreateWith<VUIMeshSector>();
  glm::vec4 uv{0.0f, 1.0f, 1.0f, 0.0f};
};

}  // namespace

TEST_F(VUIMeshSectorTest, AQuarterOfASquareSpriteIsTwoTriangles) {
  VUIGeometry g = Build(0, 90);
  ASSERT_EQ(g.vertices.size(), 4u);
  ExpectNear(g.vertices[0], {0, 0, 0});
  ExpectNear(g.vertices[1], {50, 0, 0});
  ExpectNear(g.vertices[2], {50, 50, 0});
  ExpectNear(g.vertices[3], {0, 50, 0});
  EXPECT_EQ(g.triangles, (std::vector<int>{0, 2, 1, 0, 3, 2}));
  EXPECT_NEAR(g.uv[3].x, 0.5f, 1e-5f);
  EXPECT_NEAR(g.uv[3].y, 1.0f, 1e-5f);
  // Outline points at 0, 45, 135, 225, 315 and 360 degrees bound five triangles, hence 15 indices.
  EXPECT_EQ(Build(0, 360).triangles.size(), 15u) << "the whole sprite in five triangles";
}

TEST_F(VUIMeshSectorTest, AnEndBelowTheBeginStopsTheSliceAt360) {
  // The end of 30 is taken as 360, leaving outline points at 300, 315 and 360 degrees.
  VUIGeometry g = Build(300, 30);
  ASSERT_EQ(g.vertices.size(), 4u);
  ExpectNear(g.vertices[1], glm::vec3(50 * std::tan(30 * 0.017453292f), -50, 0));  // on the bottom side
  ExpectNear(g.vertices[2], {50, -50, 0});
  ExpectNear(g.vertices[3], {50, 0, 0});
  EXPECT_EQ(g.triangles.size(), 6u);

  VUIGeometry same = Build(100, 100);
  EXPECT_EQ(same.vertices.size(), 3u);
  EXPECT_EQ(same.triangles.size(), 3u) << "one zero-area triangle";
  EXPECT_EQ(same.vertices[1], same.vertices[2]);
}

TEST_F(VUIMeshSectorTest, AnglesAreNormalisedIntoTheirFieldsWithoutLoopingOnHugeValues) {
  engine::LogCapture log;
  // Results lie in 0..360 with both ends allowed: positive whole turns give 360, so 0 to 360 stays
  // a full sprite, while -360 gives 0. For -720.5, adding three turns gives 359.5.
  struct Case {
    float in, out;
  } cases[] = {{-90, 270}, {-360, 0}, {-720.5f, 359.5f}, {360, 360}, {720, 360}, {361, 1}, {0, 0}, {123.5f, 123.5f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(VUIMeshSector::NormalizeAngle(c.in), c.out) << c.in;
  // Near 3e38 neighbouring floats are much further apart than 360, so subtracting one turn at a
  // time would never change the value.
  Build(-90, 3.0e38f);
  EXPECT_FLOAT_EQ(sector->angleBegin, 270);
  EXPECT_GE(sector->angleEnd, 0);
  EXPECT_LE(sector->angleEnd, 360);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());

  // Each non-finite angle becomes 0 and logs one error; the check above ensures that both counted
  // errors come from this call.
  Build(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(sector->angleBegin, 0);
  EXPECT_EQ(sector->angleEnd, 0);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
}

TEST_F(VUIMeshSectorTest, OnAWideFrameTheDiagonalPointsLeaveTheSpriteAndClampTheirTexture) {
  // Each diagonal is measured against the side that begins there: 45 degrees meets the top at y =
  // 50, but 135 degrees meets the left at x = -100, which puts y at 100. Its v would be (100 + 50)
  // / 100 = 1.5 and is clamped to 1.
  VUIGeometry g = Build(0, 360, 200, 100);
  ASSERT_EQ(g.vertices.size(), 7u);
  ExpectNear(g.vertices[2], {50, 50, 0});
  ExpectNear(g.vertices[3], {-100, 100, 0});
  ExpectNear(g.vertices[4], {-50, -50, 0});
  ExpectNear(g.vertices[5], {100, -100, 0});
  // (-100, 100) takes the top-left corner's coordinate, (100, -100) the bottom-right one's.
  EXPECT_NEAR(g.uv[3].x, 0.0f, 1e-5f);
  EXPECT_NEAR(g.uv[3].y, 1.0f, 1e-5f);
  EXPECT_NEAR(g.uv[5].x, 1.0f, 1e-5f);
  EXPECT_NEAR(g.uv[5].y, 0.0f, 1e-5f);
}
