// One real picture: a sprite under a UI root, drawn by the UI camera into the offscreen screen.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/input/VUI.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/sprites/VUITextureManager.h"
#include "ui_toolkit/util/VUITool.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(engine::testing::TestWorld& w, int x, int y) {
  auto pixels = w->GetSystem<engine::RenderSystem>()->ReadScreen();
  const engine::Color32& p = pixels.at(static_cast<size_t>(y * w->app().screenWidth + x));
  return {p.r, p.g, p.b};
}

void ExpectColour(engine::testing::TestWorld& w, int x, int y, Rgb want) {
  Rgb got = PixelAt(w, x, y);
  EXPECT_NEAR(got.r, want.r, 3) << "pixel " << x << ", " << y;
  EXPECT_NEAR(got.g, want.g, 3) << "pixel " << x << ", " << y;
  EXPECT_NEAR(got.b, want.b, 3) << "pixel " << x << ", " << y;
}

}  // namespace

TEST(SpritePicture, UiCameraDrawsTheFrameOnTheRightPixels) {
  engine::testing::TestWorldOptions o;
  o.graphics = engine::GraphicsMode::Offscreen;
  o.screenWidth = 480;  // SD landscape: one UI unit per pixel, 480 x 320 units
  o.screenHeight = 320;
  engine::testing::TestWorld w(o);
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice()) << "no offscreen GL context";

  // The scene behind the UI: a camera that clears to black and sees no UI layer.
  auto* back = w.Create("Main Camera")->AddComponent<engine::Camera>();
  back->clearFlags = engine::CameraClearFlags::SolidColor;
  back->backgroundColor = engine::Color::Black();
  back->cullingMask = ~(1 << engine::LayerMask::UI);

  // A 2 x 2 atlas: red and green on the top row, blue and white below (row 0 is the bottom).
  auto atlas = std::make_shared<engine::Texture2D>(2, 2);
  atlas->SetFilterMode(engine::FilterMode::Point);
  atlas->SetPixel(0, 1, engine::Color::Red());
  atlas->SetPixel(1, 1, engine::Color::Green());
  atlas->SetPixel(0, 0, engine::Color::Blue());
  atlas->SetPixel(1, 0, engine::Color::White());
  atlas->Apply();
  // (0, 0, 1, 1) is the whole atlas, upright.
  VUITextureManager::Instance().AddFrame("picture.quads", atlas, nullptr, {40, 20}, {0, 0, 1, 1});

  auto* root = w.Create("VUI");
  root->SetActive(false);
  VUI* ui = root->AddComponent<VUI>();
  ui->landscape = true;
  ui->layer = engine::LayerMask::UI;
  ui->depth = 1;
  root->SetActive(true);

  // The sprite spans UI x 80..120, y 40..60, authored on the default layer: the root's start
  // moves it to the UI layer.
  auto* go = engine::GameObject::Create("Quads");
  go->transform().SetParent(&ui->vuiControlManager->transform(), false);
  go->transform().SetLocalPosition({100, 50, 0});
  go->AddComponent<engine::MeshFilter>();
  go->AddComponent<engine::MeshRenderer>();
  go->SetActive(false);
  auto* sprite = go->AddComponent<VUIMeshSprite>();
  sprite->material = VUITool::CreateUITextureMaterial();
  sprite->frameName = "picture.quads";
  go->SetActive(true);
  w.Step();
  ASSERT_EQ(go->layer(), engine::LayerMask::UI);

  // UI x maps to pixel column x + 239.5 (the camera sits half a pixel right), y to row y + 160.5.
  ExpectColour(w, 325, 215, {255, 0, 0});      // top left quarter
  ExpectColour(w, 355, 215, {0, 255, 0});      // top right
  ExpectColour(w, 325, 205, {0, 0, 255});      // bottom left
  ExpectColour(w, 355, 205, {255, 255, 255});  // bottom right
  ExpectColour(w, 321, 219, {255, 0, 0});      // just inside the top-left corner
  ExpectColour(w, 317, 210, {0, 0, 0});        // left of the sprite
  ExpectColour(w, 362, 210, {0, 0, 0});        // right of it
  ExpectColour(w, 340, 223, {0, 0, 0});        // above
  ExpectColour(w, 340, 197, {0, 0, 0});        // below

  VUITextureManager::Instance().RemoveFrame("picture.quads");
}
