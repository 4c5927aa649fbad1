// Sprite quads: corners snapped to whole pixels unless turned, texture windows counted from
// the top of the texture, flips, layers, and the lazy rebuild of both arrays.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/Log.h"
#include "legacy_ui/sprites/Sprite.h"
#include "tests/legacy_ui/SpriteTestKit.h"

namespace {

using Corners = Sprite::Corners;

using legacy_test::Box;
using legacy_test::ExpectCorners;

// Counts the rebuilds the batches would pay for.
class CountingSprite : public Sprite {
 public:
  int vertexBuilds = 0;
  int uvBuilds = 0;

 protected:
  // Counts first, then hands on to the base, which does the real build. Without that call
  // Vertices() would have no fresh corners to return.
  void UpdateVertices() override {
    ++vertexBuilds;
    Sprite::UpdateVertices();
  }
  void UpdateUV() override {
    ++uvBuilds;
    Sprite::UpdateUV();
  }
};

// The lower left corner is cut toward zero and the unsnapped size added to it; a turned quad skips
// the cut. The corner lists start at the top left and go clockwise as seen before turning.
TEST(SpriteTest, CornersAreSnappedTowardZeroUnlessTheQuadIsTurned) {
  struct Case {
    const char* name;
    glm::vec2 size, position;
    float rotation;
    Corners corners;
  };
  // Angles are radians and turn counterclockwise: a quarter turn takes the top left corner (-10,
  // 5) of the 20 by 10 quad to (-5, -10).
  const float quarter = std::numbers::pi_v<float> / 2.0f;
  // For size 10.5 by 3.5 at (20, 20) the lower left is (14.75, 18.25), cut to (14, 18); adding the
  // size gives (24.5, 21.5). At -0.2 with size 1 the edge is -0.7, which becomes 0, where rounding
  // down would give -1.
  const Case cases[] = {
      {"fractions dropped", {64, 64}, {100.7f, 50.2f}, 0.0f, Box(68, 18, 132, 82)},
      {"below zero toward zero", {1, 1}, {-0.6f, -0.6f}, 0.0f, Box(-1, -1, 0, 0)},
      {"not the next lower whole number", {1, 1}, {-0.2f, -0.2f}, 0.0f, Box(0, 0, 1, 1)},
      {"size kept unsnapped", {10.5f, 3.5f}, {20, 20}, 0.0f, Box(14, 18, 24.5f, 21.5f)},
      {"quarter turn",
       {20, 10},
       {0, 0},
       quarter,
       {glm::vec3(-5, -10, 0), glm::vec3(-5, 10, 0), glm::vec3(5, 10, 0), glm::vec3(5, -10, 0)}},
      {"turned quads keep their fractions",
       {10, 10},
       {0.5f, 0.5f},
       std::numbers::pi_v<float>,
       {glm::vec3(5.5f, -4.5f, 0), glm::vec3(-4.5f, -4.5f, 0), glm::vec3(-4.5f, 5.5f, 0), glm::vec3(5.5f, 5.5f, 0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite sprite;
    sprite.SetSize(c.size);
    sprite.SetPosition(c.position);
    sprite.SetRotation(c.rotation);
    ExpectCorners(sprite.Vertices(), c.corners);
  }
}

TEST(SpriteTest, TextureWindowIsCountedInTexelsFromTheTopAndFlipsSwapItsEdges) {
  struct Case {
    const char* name;
    bool flipX, flipY;
    float uLeft, uRight, vTop, vBottom;
  };
  // The window is 32 of 128 texels wide, so u runs to 0.25, and 32 of 64 rows high, so v falls
  // from 1 at the top to 0.5. A flip exchanges two edges and leaves the window where it is.
  const Case cases[] = {
      {"plain", false, false, 0.0f, 0.25f, 1.0f, 0.5f},
      {"flipped in y", false, true, 0.0f, 0.25f, 0.5f, 1.0f},
      {"flipped in x", true, false, 0.25f, 0.0f, 1.0f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite sprite;
    sprite.SetMaterial(legacy_test::TexturedMaterial(128, 64));
    sprite.SetTextureRect({0, 0, 32, 32});
    sprite.SetFlipX(c.flipX);
    sprite.SetFlipY(c.flipY);
    ExpectCorners(sprite.UV(), {glm::vec3(c.uLeft, c.vTop, 0), glm::vec3(c.uRight, c.vTop, 0),
                                glm::vec3(c.uRight, c.vBottom, 0), glm::vec3(c.uLeft, c.vBottom, 0)});
  }

  // A window away from the corner: texels 64..96 across, rows 16..48 down from the top.
  Sprite inner;
  inner.SetMaterial(legacy_test::TexturedMaterial(128, 64));
  inner.SetTextureRect({64, 16, 32, 32});
  // Across, 64/128 = 0.5 and 96/128 = 0.75. Down, row 16 gives 1 - 16/64 = 0.75 for the top edge
  // and row 48 gives 0.25 for the bottom.
  ExpectCorners(inner.UV(), Box(0.5f, 0.25f, 0.75f, 0.75f));
}

TEST(SpriteTest, LayerStaysWithinZeroToFifteen) {
  Sprite sprite;
  sprite.SetLayer(15);
  EXPECT_EQ(sprite.Layer(), 15);
  // A layer out of range is ignored, not clamped. The -1 shows the difference: clamping would
  // leave 0, but 15 stays.
  for (int bad : {16, -1}) {
    sprite.SetLayer(bad);
    EXPECT_EQ(sprite.Layer(), 15) << bad;
  }
  sprite.SetLayer(0);
  EXPECT_EQ(sprite.Layer(), 0);
}

TEST(SpriteTest, OnlyWhatAChangeTouchesIsRebuilt) {
  CountingSprite sprite;
  sprite.SetMaterial(legacy_test::TexturedMaterial(64, 64));
  sprite.SetSize({10, 10});
  // The first reads build both arrays, however many setters ran before; the second pair must reuse
  // them.
  sprite.Vertices();
  sprite.UV();
  sprite.Vertices();
  sprite.UV();
  EXPECT_EQ(sprite.vertexBuilds, 1);
  EXPECT_EQ(sprite.uvBuilds, 1);

  sprite.SetColor(engine::Color::Red());
  sprite.Vertices();
  sprite.UV();
  EXPECT_EQ(sprite.vertexBuilds, 1) << "colour is read straight by the batches";
  EXPECT_EQ(sprite.uvBuilds, 1);
  EXPECT_EQ(sprite.Color(), engine::Color::Red());

  struct Change {
    const char* name;
    void (*apply)(Sprite&);
    int vertexBuilds, uvBuilds;
  };
  // A change of layer costs a vertex rebuild, but a refused one leaves both arrays valid.
  const Change changes[] = {
      {"position",
       [](Sprite& s) {
         s.SetPosition({3, 4});
       },
       1, 0},
      {"size",
       [](Sprite& s) {
         s.SetSize({8, 8});
       },
       1, 0},
      {"rotation", [](Sprite& s) { s.SetRotation(0.5f); }, 1, 0},
      {"layer", [](Sprite& s) { s.SetLayer(3); }, 1, 0},
      {"layer out of range", [](Sprite& s) { s.SetLayer(99); }, 0, 0},
      {"texture window",
       [](Sprite& s) {
         s.SetTextureRect({0, 0, 8, 8});
       },
       0, 1},
      {"material", [](Sprite& s) { s.SetMaterial(legacy_test::TexturedMaterial(32, 32)); }, 0, 1},
      {"flip x", [](Sprite& s) { s.SetFlipX(true); }, 0, 1},
      {"flip y", [](Sprite& s) { s.SetFlipY(true); }, 0, 1},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    // All rows share one sprite, so its counters keep growing; each row compares only the
    // difference its own change made.
    const int vertices = sprite.vertexBuilds;
    const int uv = sprite.uvBuilds;
    c.apply(sprite);
    sprite.Vertices();
    sprite.UV();
    EXPECT_EQ(sprite.vertexBuilds - vertices, c.vertexBuilds);
    EXPECT_EQ(sprite.uvBuilds - uv, c.uvBuilds);
  }
}

TEST(SpriteTest, AMaterialWithoutATextureGivesZeroTextureCoordinatesAndOneWarning) {
  engine::LogCapture log;
  Sprite sprite;
  sprite.SetMaterial(std::make_shared<engine::Material>(std::shared_ptr<engine::Shader>()));
  sprite.SetTextureRect({0, 0, 16, 16});
  ExpectCorners(sprite.UV(), Corners{});
  // The flip makes the coordinates stale, so the next read builds them again. The warning must
  // still have been logged just once.
  sprite.SetFlipX(true);
  sprite.UV();
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
}

}  // namespace
