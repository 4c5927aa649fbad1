/*
 * Checks the plain geometry functions behind the mesh sprites, without a world or components.
 * TextureCorners first turns the frame's coordinates and flip flags into corners; Quad, Clipped
 * and Holed then fill a VUIGeometry from the size, those corners, a snap offset, a colour and, for
 * the last two, a rectangle. That rectangle is given in the sprite's own space, with the sprite
 * centred on the origin.
 */
#include <gtest/gtest.h>

#include "ui_toolkit/sprites/VUISpriteGeometry.h"

using engine::Color;
using engine::Rect;

namespace {

// A 100 x 20 bar frame from u 0.1 to 0.5 and v 0.9 (top) to 0.7 (bottom).
constexpr float kW = 100, kH = 20;
const glm::vec4 kUV(0.1f, 0.9f, 0.5f, 0.7f);

void ExpectVec(const glm::vec2& a, const glm::vec2& b) {
  EXPECT_NEAR(a.x, b.x, 1e-6f);
  EXPECT_NEAR(a.y, b.y, 1e-6f);
}

}  // namespace

TEST(VUISpriteGeometry, SnapOffsetPutsEdgesOnWholeUnits) {
  const glm::vec3 o = VUISpriteGeometry::SnapOffset({10.25f, -3.5f, 0}, 64, 33);
  // The fraction of the position is joined by 0.5 for an odd size: x gives 0.25 with the even 64,
  // y gives -0.5 + 0.5 = 0 with the odd 33.
  EXPECT_FLOAT_EQ(o.x, 0.25f);
  EXPECT_FLOAT_EQ(o.y, 0.0f);
  EXPECT_FLOAT_EQ(VUISpriteGeometry::SnapOffset({-1.3f, 0, 0}, 64, 32).x, -0.3f);
}

TEST(VUISpriteGeometry, AClipShowsThePartOfTheFrameInsideItWithTheTextureFixedToTheSprite) {
  const glm::vec4 c = VUISpriteGeometry::TextureCorners(kUV, false, false);
  VUIGeometry g;
  // The clip keeps the left half, so u ends halfway between 0.1 and 0.5, at 0.3, and the picture
  // is cut instead of squeezed.
  VUISpriteGeometry::Clipped(g, kW, kH, c, glm::vec3(0), Color::White(), Rect(-50, -10, 50, 20));
  ASSERT_EQ(g.vertices.size(), 4u);
  EXPECT_EQ(g.vertices[0], glm::vec3(-50, 10, 0));
  EXPECT_EQ(g.vertices[2], glm::vec3(0, -10, 0));
  ExpectVec(g.uv[0], {0.1f, 0.9f});
  ExpectVec(g.uv[1], {0.3f, 0.9f});  // the middle of the frame
  ExpectVec(g.uv[2], {0.3f, 0.7f});
  EXPECT_EQ(g.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));

  // A clip equal to the sprite gives the plain quad, snap offset included.
  const glm::vec3 o(0.25f, 0.5f, 0);
  VUIGeometry plain, same;
  VUISpriteGeometry::Quad(plain, kW, kH, c, o, Color::Red());
  // The clip matches the sprite before snapping, yet nothing is cut off: the offset moves the
  // result and does not take part in the comparison.
  VUISpriteGeometry::Clipped(same, kW, kH, c, o, Color::Red(), Rect(-50, -10, 100, 20));
  EXPECT_EQ(same.vertices, plain.vertices);
  for (size_t k = 0; k < 4; ++k) ExpectVec(same.uv[k], plain.uv[k]);
  EXPECT_EQ(same.colors, plain.colors);

  // With flipX the clipped half shows the mirrored texture of the full mirrored sprite.
  const glm::vec4 flipped = VUISpriteGeometry::TextureCorners(kUV, true, false);
  VUIGeometry mirror;
  VUISpriteGeometry::Clipped(mirror, kW, kH, flipped, glm::vec3(0), Color::White(), Rect(-50, -10, 50, 20));
  // Mirroring makes u run from 0.5 down to 0.1, so the left half now covers 0.5 to 0.3.
  ExpectVec(mirror.uv[0], {0.5f, 0.9f});
  ExpectVec(mirror.uv[1], {0.3f, 0.9f});

  VUIGeometry missed;
  VUISpriteGeometry::Clipped(missed, kW, kH, c, glm::vec3(0), Color::White(), Rect(50, -10, 10, 20));
  EXPECT_TRUE(missed.vertices.empty()) << "a clip that only touches the sprite draws nothing";
}

TEST(VUISpriteGeometry, AHoleCutsTheSpriteIntoStripsThatNeverOverlap) {
  const glm::vec4 c = VUISpriteGeometry::TextureCorners(kUV, false, false);
  struct Case {
    const char* name;
    Rect hole;
    size_t strips;
  } cases[] = {
      {"middle", {-10, -5, 20, 10}, 4},
      {"touching the left edge", {-50, -5, 20, 10}, 3},
      {"as wide as the sprite", {-50, -5, 100, 10}, 2},
      {"larger on all sides", {-60, -20, 120, 40}, 0},
      {"missing the sprite", {60, 0, 10, 10}, 1},
  };
  for (const Case& k : cases) {
    VUIGeometry g;
    VUISpriteGeometry::Holed(g, kW, kH, c, glm::vec3(0.5f, 0, 0), Color::White(), k.hole);
    EXPECT_EQ(g.vertices.size(), k.strips * 4) << k.name;
    EXPECT_EQ(g.triangles.size(), k.strips * 6) << k.name;
    // A sprite that is entirely covered has no indices, and calling back() on an empty vector is
    // undefined.
    if (k.strips == 0) continue;
    // Each strip's indices start after the vertices of the strips before it, so the last index
    // names the last vertex: 15 for four strips.
    EXPECT_EQ(g.triangles.back(), static_cast<int>(k.strips * 4 - 1)) << k.name;
  }

  // The middle hole: left and right strips full height, top and bottom only the hole's width.
  VUIGeometry g;
  VUISpriteGeometry::Holed(g, kW, kH, c, glm::vec3(0.5f, 0, 0), Color::White(), Rect(-10, -5, 20, 10));
  // Strips come in the order left, right, top, bottom with four vertices each, so they begin at
  // vertices 0, 4, 8 and 12.
  EXPECT_EQ(g.vertices[0], glm::vec3(-50, 10, 0)) << "strips are not snapped";
  EXPECT_EQ(g.vertices[2], glm::vec3(-10, -10, 0));
  EXPECT_EQ(g.vertices[4], glm::vec3(10, 10, 0));
  EXPECT_EQ(g.vertices[8], glm::vec3(-10, 10, 0));
  EXPECT_EQ(g.vertices[10], glm::vec3(10, 5, 0));
  EXPECT_EQ(g.vertices[12], glm::vec3(-10, -5, 0));
  EXPECT_EQ(g.vertices[14], glm::vec3(10, -10, 0));
  // Vertex 2 is the left strip's bottom-right corner, 40 of 100 units across: u = 0.1 + 0.4 * 0.4
  // = 0.26.
  ExpectVec(g.uv[2], {0.26f, 0.7f});

  VUIGeometry whole;
  VUISpriteGeometry::Holed(whole, kW, kH, c, glm::vec3(0.5f, 0, 0), Color::White(), Rect(60, 0, 10, 10));
  EXPECT_EQ(whole.vertices[0], glm::vec3(-50.5f, 10, 0)) << "a missed hole gives the plain, snapped sprite";
}
