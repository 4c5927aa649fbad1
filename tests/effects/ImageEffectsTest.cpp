// Camera post-processing: drawn offscreen and checked by pixel, plus the grid and buffer
// sizes that the null device can count.
#include <gtest/gtest.h>

#include "app/RegisterAll.h"
#include "effects/image/BlurEffect.h"
#include "effects/image/ExploreEffect.h"
#include "effects/image/GodrayEffect.h"
#include "effects/image/RGBAImageEffect.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestWorld.h"

using engine::Camera;
using engine::testing::TestWorld;
using engine::testing::TestWorldOptions;

namespace {
// Offscreen mode is for tests that read pixels or compile shaders and needs a GL context; Null
// mode is for those that check counts, sizes and flags. The default 64 x 48 has the aspect 4:3 on
// which Scene's layout depends.
TestWorldOptions Options(engine::GraphicsMode mode, int w = 64, int h = 48) {
  TestWorldOptions o;
  o.graphics = mode;
  o.screenWidth = w;
  o.screenHeight = h;
  return o;
}

// An orthographic camera looking at a white square on the left half and a blue one on
// the right half of the screen.
Camera* Scene(TestWorld& w) {
  auto* go = w.Create("Main Camera");
  go->transform().SetPosition({0, 0, -10});
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 3;
  cam->backgroundColor = engine::Color::Black();
  // A half-height of 3 at 4:3 shows 8 x 6 world units, so two 4 x 6 quads centred at x -2 and 2
  // fill the frame exactly and meet at pixel column 32. Another aspect would move that edge and
  // upset the pixel checks.
  for (auto [x, color] : {std::pair{-2.0f, engine::Color::White()}, std::pair{2.0f, engine::Color::Blue()}}) {
    auto* quad = w.Create("Quad");
    quad->transform().SetPosition({x, 0, 0});
    quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad(4, 6));
    auto m = std::make_shared<engine::Material>("Velmora/Unlit");
    m->SetColor(color);
    quad->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(m);
  }
  return cam;
}

// Reads the whole screen back for one pixel, stored row by row. An empty read-back gives a default
// colour instead of indexing past the end.
engine::Color32 Pixel(TestWorld& w, int x, int y) {
  auto px = w->GetSystem<engine::RenderSystem>()->ReadScreen();
  if (px.empty()) return {};
  return px[static_cast<size_t>(y * w->app().screenWidth + x)];
}

class ImageEffects : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAllTypes(); }
};
}  // namespace

TEST_F(ImageEffects, ColourMultiplyTintsTheFrame) {
  TestWorld w{Options(engine::GraphicsMode::Offscreen)};
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice()) << "no offscreen GL context";
  Camera* cam = Scene(w);
  auto* tint = cam->gameObject().AddComponent<RGBAImageEffect>();
  tint->shader = engine::Shader::Find("KRV/ColorMultiply");
  tint->red = 1;
  tint->green = 0.5f;
  tint->blue = 0;
  w.Step();
  // An effect without its shader switches itself off, so this confirms that the shader was found
  // before any colour is judged.
  ASSERT_TRUE(tint->enabled());
  // The two samples lie in the middle of the white and the blue half. White times (1, 0.5, 0)
  // gives 255, about 128 and 0, while blue loses its one channel and turns black.
  engine::Color32 white = Pixel(w, 16, 24), blue = Pixel(w, 48, 24);
  EXPECT_NEAR(white.r, 255, 2);
  EXPECT_NEAR(white.g, 128, 2);
  EXPECT_NEAR(white.b, 0, 2);
  EXPECT_NEAR(blue.b, 0, 2);
  // Switched off: the frame is shown as drawn and the material is dropped.
  tint->SetEnabled(false);
  // The material is gone right after the flag changes, before another frame is drawn.
  EXPECT_EQ(tint->m_Material, nullptr);
  w.Step();
  EXPECT_NEAR(Pixel(w, 48, 24).b, 255, 2);
}

TEST_F(ImageEffects, RippleWithoutAmplitudeRedrawsTheFrameUnchanged) {
  TestWorld w{Options(engine::GraphicsMode::Offscreen)};
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice()) << "no offscreen GL context";
  Camera* cam = Scene(w);
  auto* ripple = cam->gameObject().AddComponent<ExploreEffect>();
  ripple->shader = engine::Shader::Find("KRV/Ripple");
  ripple->amplitude = 0;
  w.Step();
  ASSERT_TRUE(ripple->enabled());
  // With no displacement the grid has to reproduce the frame, so the samples include points near
  // the borders, where a gap or shift in the quads would show. Columns below 32 are white and the
  // others blue.
  for (auto [x, y] : {std::pair{2, 2}, std::pair{16, 24}, std::pair{48, 40}, std::pair{61, 5}}) {
    engine::Color32 c = Pixel(w, x, y);
    if (x < 32)
      EXPECT_TRUE(c.r > 250 && c.g > 250 && c.b > 250) << x << "," << y;
    else
      EXPECT_TRUE(c.r < 5 && c.g < 5 && c.b > 250) << x << "," << y;
  }
}

TEST_F(ImageEffects, MissingShaderSwitchesTheEffectOff) {
  TestWorld w{Options(engine::GraphicsMode::Null)};
  Camera* cam = Scene(w);
  auto* ripple = cam->gameObject().AddComponent<ExploreEffect>();
  auto* tint = cam->gameObject().AddComponent<RGBAImageEffect>();
  // Neither effect was given a shader, and a step is enough for both to turn themselves off. The
  // null device will do, since no pixel is read.
  w.Step();
  EXPECT_FALSE(ripple->enabled());
  EXPECT_FALSE(tint->enabled());
}

TEST_F(ImageEffects, GridDrawsColumnsTimesRowsQuadsAndAlwaysTargetsTheDestination) {
  TestWorld w{Options(engine::GraphicsMode::Null)};
  Camera* cam = Scene(w);
  auto* ripple = cam->gameObject().AddComponent<ExploreEffect>();
  ripple->shader = engine::Shader::Find("KRV/Ripple");
  engine::RenderTexture dest(8, 8);
  struct Case {
    int columns, rows, vertices;
  };
  // Each quad is sent as two triangles.
  for (Case c : {Case{30, 25, 4500}, Case{1, 1, 6}, Case{4, 0, 0}}) {
    ripple->screenWidth = c.columns;
    ripple->screenHeight = c.rows;
    // Clears the target left by the previous case, so that the check below can pass only if this
    // call set it.
    engine::RenderTexture::SetActive(nullptr);
    // The vertex counter is a running total, so each case compares the difference around its own
    // call.
    int before = engine::GL::vertexCount();
    ripple->OnRenderImage(&dest, &dest);
    EXPECT_EQ(engine::GL::vertexCount() - before, c.vertices) << c.columns << "x" << c.rows;
    EXPECT_EQ(engine::RenderTexture::active(), &dest);
  }
  EXPECT_EQ(dest.filterMode(), engine::FilterMode::Point);
}

TEST_F(ImageEffects, GodRayBuffersAreAQuarterOfTheScreenAndMadeOnce) {
  // The quarter is cut down to whole pixels: 1281 / 4 is 320.25 and 721 / 4 is 180.25, giving the
  // same 320 x 180 as the even size.
  for (auto [sw, sh] : {std::pair{1280, 720}, std::pair{1281, 721}}) {
    TestWorld w{Options(engine::GraphicsMode::Null, sw, sh)};
    Camera* cam = Scene(w);
    auto* rays = cam->gameObject().AddComponent<GodrayEffect>();
    rays->shader = engine::Shader::Find("KRV/GodRay");
    w.Step();
    ASSERT_NE(rays->tempRtA, nullptr);
    ASSERT_NE(rays->tempRtB, nullptr);
    EXPECT_EQ(rays->tempRtA->width(), 320);
    EXPECT_EQ(rays->tempRtA->height(), 180);
    EXPECT_EQ(rays->tempRtB->width(), 320);
    auto first = rays->tempRtA;
    // A quarter of 640 would be 160. The same pointer and the old width after another step show
    // that the buffers are kept and not rebuilt when the resolution changes.
    engine::Screen::SetResolution(640, 360);
    w.Step();
    EXPECT_EQ(rays->tempRtA, first);
    EXPECT_EQ(rays->tempRtA->width(), 320);
  }
}

TEST_F(ImageEffects, EveryEffectShaderCompilesOnTheDevice) {
  TestWorld w{Options(engine::GraphicsMode::Offscreen)};
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice()) << "no offscreen GL context";
  Scene(w);
  // Starts capturing before the first shader lookup, so errors from loading as well as from
  // drawing are counted.
  engine::LogCapture log;
  std::vector<std::shared_ptr<engine::Shader>> shaders;
  // Eight quads 0.5 wide, spaced 0.7 apart, run from -2.5 to 2.4 without overlapping and stay
  // within the visible -4 to 4. At z -1 they lie in front of the scene's squares.
  float x = -2.5f;
  for (const char* name : {"KRV/shadowProject", "KRV/BlobShadow", "KRV/AlphaFade", "KRV/GrabBackground", "KRV/GodRay",
                           "KRV/BlendGodRay", "KRV/Ripple", "KRV/ColorMultiply"}) {
    auto shader = engine::Shader::Find(name);
    ASSERT_NE(shader, nullptr) << name;
    shaders.push_back(shader);
    auto* quad = w.Create(name);
    quad->transform().SetPosition({x, 0, -1});
    x += 0.7f;
    quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad(0.5f, 0.5f));
    quad->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>(shader));
  }
  w.Step();
  for (const auto& s : shaders) EXPECT_TRUE(s->isSupported()) << s->name();
  // GoogleTest evaluates the streamed message only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error).front();
}

// The pause blur starts switched off in its scene, as the boards and HUDs expect, and is
// switched through its enabled flag; with no shader named it takes its own.
TEST_F(ImageEffects, BlurSoftensEdgesOnlyWhileEnabledAndKeepsFlatAreas) {
  TestWorld w{Options(engine::GraphicsMode::Offscreen)};
  ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice()) << "no offscreen GL context";
  Camera* cam = Scene(w);
  auto* blur = cam->gameObject().AddComponent<BlurEffect>();
  blur->SetEnabled(false);
  // Compares the two columns on either side of the edge: unblurred, column 31 is pure white and
  // column 32 pure blue, with nothing in between.
  auto sharp = [&] {
    engine::Color32 a = Pixel(w, 31, 24), b = Pixel(w, 32, 24);
    return a.r > 250 && a.b > 250 && b.r < 5 && b.b > 250;
  };
  w.Step();
  EXPECT_TRUE(sharp());

  blur->SetEnabled(true);
  w.Step();
  ASSERT_TRUE(blur->enabled()) << "the blur shader did not load";
  // The white-to-blue edge becomes a ramp: red falls steadily across it, blue stays full.
  int previous = 256;
  // The starting value of 256 lies above any channel value, so the first sample passes. Blue is
  // full in both squares, so a blur that keeps brightness leaves it near 255 all the way across.
  for (int x = 20; x <= 44; x += 4) {
    engine::Color32 c = Pixel(w, x, 24);
    EXPECT_LE(c.r, previous) << x;
    EXPECT_GT(c.b, 245) << x;
    previous = c.r;
  }
  // Next to the edge each side takes in about half of the other, so red must sit well between 0
  // and 255.
  for (int x : {31, 32}) {
    engine::Color32 c = Pixel(w, x, 24);
    EXPECT_TRUE(c.r > 60 && c.r < 200) << x << ": red " << int(c.r);
  }
  // Far from the edge the colours are kept: the weights add up to one.
  EXPECT_NEAR(Pixel(w, 2, 24).r, 255, 6);
  // Sampled near the right border, this also shows that the blur does not bring red in from
  // outside the frame.
  EXPECT_NEAR(Pixel(w, 61, 24).r, 0, 6);
  EXPECT_NEAR(Pixel(w, 61, 24).b, 255, 6);

  blur->SetEnabled(false);
  w.Step();
  EXPECT_TRUE(sharp());
}
