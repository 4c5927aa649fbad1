// Draws a label with the game's generated SD font through an orthographic camera (one UI
// unit per pixel) and compares the screen with the glyph pixels of the font's atlas.
#include <gtest/gtest.h>

#include <cmath>

#include "app/RegisterAll.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/text/VUIDrawSprite.h"
#include "ui_toolkit/text/VUIFont.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

constexpr int kWidth = 96, kHeight = 64;

engine::testing::TestWorldOptions Offscreen() {
  engine::testing::TestWorldOptions o;
  o.graphics = engine::GraphicsMode::Offscreen;
  o.screenWidth = kWidth;
  o.screenHeight = kHeight;
  return o;
}

}  // namespace

TEST(VUILabelOffscreen, TheGeneratedFontPrintsItsGlyphPixelsWhereTheLabelSaysTheyAre) {
  RegisterAllTypes();
  engine::testing::TestWorld w(Offscreen());
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice()) << "no offscreen GL context";

  engine::GameObject* camObject = w.Create("VUICamera");
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = kHeight / 2.0f;
  cam->nearClipPlane = -300;
  cam->farClipPlane = 128;
  cam->backgroundColor = engine::Color::Black();

  // The font object as scenes get it: the content template with its description and material.
  engine::GameObject* fontObject = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Fonts/UIFont"));
  ASSERT_NE(fontObject, nullptr);
  VUIFont* font = fontObject->GetComponent<VUIFont>();
  ASSERT_NE(font, nullptr);
  ASSERT_TRUE(font->bmFont().isValid());
  ASSERT_NE(font->texture(), nullptr);

  engine::GameObject* labelObject = w.Create("Caption");
  labelObject->AddComponent<engine::MeshFilter>();
  labelObject->AddComponent<engine::MeshRenderer>();
  labelObject->AddComponent<VUIDrawSprite>();
  VUILabel* label = labelObject->AddComponent<VUILabel>();
  label->font = font;
  label->SetText("H");
  w.Step();

  // The label put its top-left glyph corner on its (snapped, whole-unit) origin.
  const BMGlyph* h = font->bmFont().GetGlyph('H');
  ASSERT_NE(h, nullptr);
  const glm::vec3 origin = labelObject->transform().position();
  const int left = kWidth / 2 + static_cast<int>(origin.x);
  const int top = kHeight / 2 + static_cast<int>(origin.y);  // the row below the top edge is top - 1
  std::vector<engine::Color32> screen = w->GetSystem<engine::RenderSystem>()->ReadScreen();
  ASSERT_EQ(screen.size(), static_cast<size_t>(kWidth * kHeight));
  const engine::Texture2D& atlas = *font->texture();
  // Atlas alpha at a texel counted from the top (the texture's row 0 is at the bottom).
  auto coverage = [&](int x, int yFromTop) {
    return static_cast<int>(std::lround(atlas.GetPixel(x, atlas.height() - 1 - yFromTop).a * 255.0f));
  };

  int lit = 0, mismatches = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int gx = x - left, gy = top - 1 - y;  // glyph texel column and row from the top
      const bool inside = gx >= 0 && gx < h->width && gy >= 0 && gy < h->height;
      const int expected = inside ? coverage(h->x + gx, h->y + gy) : 0;
      const engine::Color32 p = screen[static_cast<size_t>(y) * kWidth + x];
      if (p.r > 0) ++lit;
      if (std::abs(p.r - expected) > 4 || std::abs(p.g - expected) > 4) ++mismatches;
    }
  }
  EXPECT_GT(lit, 20) << "the glyph is drawn";
  EXPECT_EQ(mismatches, 0) << lit;
}
