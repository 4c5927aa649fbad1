// One real picture of the legacy UI: controls built in code, one pressed by a real touch, drawn
// by the engine's renderer through the manager's pixel camera into the offscreen screen.
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "legacy_ui/ui/UIImage.h"
#include "legacy_ui/ui/buttons/UIClickButton.h"
#include "legacy_ui/ui/buttons/UIJoystickButton.h"
#include "tests/legacy_ui/LegacyUiFixture.h"

using legacy_test::LegacyUiTest;

namespace {

engine::testing::TestWorldOptions Offscreen() {
  engine::testing::TestWorldOptions o;
  o.graphics = engine::GraphicsMode::Offscreen;
  return o;
}

class LegacyUiPicture : public LegacyUiTest {
 protected:
  LegacyUiPicture() : LegacyUiTest(Offscreen()) {}

  // A point-sampled texture behind the UI sprite shader.
  static std::shared_ptr<engine::Material> Material(std::shared_ptr<engine::Texture2D> texture) {
    texture->SetFilterMode(engine::FilterMode::Point);
    texture->Apply();
    auto material = std::make_shared<engine::Material>("Velmora/Sprite");
    material->SetMainTexture(std::move(texture));
    return material;
  }
  static std::shared_ptr<engine::Material> Plain(const engine::Color& colour) {
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->SetPixel(0, 0, colour);
    return Material(texture);
  }

  // The screen pixel whose centre shows the mesh point (x, y): the sprite camera's centre sits
  // half a pixel right of and below the viewport's middle.
  engine::Color32 At(int x, int y) {
    const auto pixels = w->GetSystem<engine::RenderSystem>()->ReadScreen();
    return pixels.at(static_cast<size_t>(y * w->app().screenWidth + (x - 1)));
  }
  void Expect(int x, int y, engine::Color32 want) {
    const engine::Color32 got = At(x, y);
    EXPECT_EQ(got.r, want.r) << "at " << x << ", " << y;
    EXPECT_EQ(got.g, want.g) << "at " << x << ", " << y;
    EXPECT_EQ(got.b, want.b) << "at " << x << ", " << y;
  }
};

constexpr engine::Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kMagenta{255, 0, 255, 255}, kYellow{255, 255, 0, 255};

TEST_F(LegacyUiPicture, ControlsAreDrawnAtTheirPixelsWithTheirStateImages) {
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice()) << "no offscreen GL context";
  auto* back = w.CreateWith<engine::Camera>("Main Camera");
  back->clearFlags = engine::CameraClearFlags::SolidColor;
  back->backgroundColor = engine::Color::Black();
  back->cullingMask = 0;
  back->depth = -1;
  manager->SetParameter(20, 1, false);

  // Quadrants of a 2 x 2 texture: red and green on the top row, blue and white below.
  auto quads = std::make_shared<engine::Texture2D>(2, 2);
  quads->SetPixel(0, 1, engine::Color::Red());
  quads->SetPixel(1, 1, engine::Color::Green());
  quads->SetPixel(0, 0, engine::Color::Blue());
  quads->SetPixel(1, 0, engine::Color::White());
  auto quadMaterial = Material(quads);
  auto whole = Add<UIImage>(1, {100, 100, 40, 40});
  whole->SetTexture(quadMaterial, {0, 0, 2, 2}, {40, 40});
  auto corner = Add<UIImage>(2, {160, 100, 40, 40});  // the top-left texel only
  corner->SetTexture(quadMaterial, {0, 0, 1, 1}, {40, 40});

  auto green = Plain(engine::Color::Green());
  auto blue = Plain(engine::Color::Blue());
  auto magenta = Plain(engine::Color(1, 0, 1, 1));
  auto white = Plain(engine::Color::White());
  auto button = [&](int id, float x) {
    auto b = Add<UIClickButton>(id, {x, 200, 40, 40});
    b->SetTexture(UIButtonBase::Normal, green, {0, 0, 1, 1}, {40, 40});
    b->SetTexture(UIButtonBase::Pressed, blue, {0, 0, 1, 1}, {40, 40});
    b->SetTexture(UIButtonBase::Disabled, magenta, {0, 0, 1, 1}, {40, 40});
    return b;
  };
  button(3, 100);
  button(4, 160);
  button(5, 220)->SetEnable(false);

  auto clipped = Add<UIImage>(6, {300, 100, 60, 60});
  clipped->SetTexture(white, {0, 0, 1, 1}, {60, 60});
  clipped->SetClip({300, 100, 30, 60});

  auto stick = Add<UIJoystickButton>(7, {400, 100, 100, 100});
  for (int s = 0; s < 3; ++s) {
    stick->SetTexture(static_cast<UIButtonBase::State>(s), white, {0, 0, 1, 1}, {20, 20});
    stick->SetColor(static_cast<UIButtonBase::State>(s), engine::Color(1, 1, 0, 1));  // tints the white knob
  }
  stick->SetMaxDistance(30);

  // A finger holds the second button and pushes the stick right.
  Down(0, {180, 220});
  Down(1, {450, 150});
  Move(1, {520, 150});
  w.Step();

  // One mesh for every control; one run per change of material in the order added (the clipped
  // image and the knob share the white one).
  EXPECT_EQ(manager->Mesh()->Mesh()->subMeshCount(), 5);

  Expect(110, 130, kRed);  // the whole texture, its top row at the top
  Expect(130, 130, kGreen);
  Expect(110, 110, kBlue);
  Expect(130, 110, kWhite);
  Expect(102, 138, kRed);  // just inside the corners
  Expect(138, 102, kWhite);
  Expect(97, 120, kBlack);  // just outside
  Expect(143, 120, kBlack);
  Expect(120, 143, kBlack);
  Expect(120, 97, kBlack);
  Expect(165, 105, kRed);  // a one-texel window from the top fills the image
  Expect(195, 135, kRed);

  Expect(120, 220, kGreen);    // at rest
  Expect(180, 220, kBlue);     // held by the finger
  Expect(240, 220, kMagenta);  // disabled

  Expect(310, 130, kWhite);  // kept by the clip
  Expect(328, 158, kWhite);
  Expect(333, 130, kBlack);  // cut away
  Expect(355, 130, kBlack);

  Expect(480, 150, kYellow);  // the knob, 30 pixels right of the centre
  Expect(471, 141, kYellow);
  Expect(450, 150, kBlack);
  Expect(493, 150, kBlack);
}

}  // namespace
