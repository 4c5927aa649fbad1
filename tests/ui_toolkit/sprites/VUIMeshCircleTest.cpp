/*
 * Checks the vertices, triangles, texture coordinates and colours that the two circle components
 * write into a VUIGeometry. The tests call BuildGeometry directly with a 64 x 64 frame, so no
 * renderer or frame step takes part.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/sprites/VUIMeshCircle.h"
#include "ui_toolkit/sprites/VUIMeshCircleEx.h"

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
// A 64 x 64 frame covering the texture's top-left quarter.
const glm::vec4 kUV(0.0f, 1.0f, 0.5f, 0.5f);
}  // namespace

TEST(VUIMeshCircle, IsAFanOfSectorsAroundTheCentre) {
  engine::testing::TestWorld w;
  VUIMeshCircle* c = w.CreateWith<VUIMeshCircle>();
  c->sectors = 4;
  c->radius = 10;
  c->textureOffset = {32, 32};
  VUIGeometry g;
  c->BuildGeometry(g, 64, 64, kUV);
  ASSERT_EQ(g.vertices.size(), 5u);
  const glm::vec3 expected[] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, {0, -10, 0}};
  for (size_t k = 0; k < 5; ++k) ExpectNear(g.vertices[k], expected[k]);
  // Rim points are listed from the later angle to the earlier one, which makes the triangles
  // clockwise; the last one wraps from vertex 4 back to vertex 1.
  EXPECT_EQ(g.triangles, (std::vector<int>{0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4}));
  // The centre shows the frame's middle; one unit up is one pixel up in the frame.
  EXPECT_FLOAT_EQ(g.uv[0].x, 0.25f);
  EXPECT_FLOAT_EQ(g.uv[0].y, 0.75f);
  // The frame's 64 pixels cover 0.5 of v, so ten units up give 0.75 + 10 * 0.5 / 64 = 0.828.
  EXPECT_NEAR(g.uv[2].y, 0.75f + 10 * (0.5f / 64), 1e-6f);

  struct Degenerate {
    int sectors;
    size_t vertices;
  } cases[] = {{0, 1}, {-3, 1}, {1, 2}};
  // g still holds the previous shape on each pass, so these sizes also need BuildGeometry to
  // replace old contents.
  for (const Degenerate& d : cases) {
    c->sectors = d.sectors;
    c->BuildGeometry(g, 64, 64, kUV);
    EXPECT_EQ(g.vertices.size(), d.vertices) << d.sectors;
    EXPECT_TRUE(g.triangles.empty()) << d.sectors;
  }
}

TEST(VUIMeshCircleEx, AddsARingWhoseRimTakesTheEdgeColour) {
  engine::testing::TestWorld w;
  VUIMeshCircleEx* c = w.CreateWith<VUIMeshCircleEx>();
  c->sectors = 3;
  c->color = engine::Color::Red();
  c->colorEdge = engine::Color::Clear();
  VUIGeometry g;
  c->BuildGeometry(g, 64, 64, kUV);
  // One centre plus three pairs: odd indices are inner points, even ones the rim. Three fan
  // triangles and six ring triangles make 27 indices.
  ASSERT_EQ(g.vertices.size(), 7u);
  EXPECT_EQ(g.triangles.size(), 27u);
  for (size_t k = 1; k < 7; ++k)
    EXPECT_EQ(g.colors[k], k % 2 == 0 ? engine::Color::Clear() : engine::Color::Red()) << k;
  ExpectNear(g.vertices[2], {70, 0, 0});
  EXPECT_EQ(std::vector<int>(g.triangles.begin(), g.triangles.begin() + 9),
            (std::vector<int>{0, 3, 1, 3, 2, 1, 3, 4, 2}));
  // The last sector closes the circle by returning to vertices 1 and 2.
  EXPECT_EQ(std::vector<int>(g.triangles.end() - 9, g.triangles.end()), (std::vector<int>{0, 1, 5, 1, 2, 6, 1, 6, 5}));
}
