// The game's atlases as the build made them: every frame a description names is in its
// atlas template's SD and HD lists at its size, on its own pixels of the packed textures,
// with something drawn there; and a sprite shows those pixels on SD and HD screens.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "tests/tools/ContentFiles.h"
#include "tools/atlasgen/Description.h"
#include "ui_toolkit/sprites/VUITexture.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::TestWorld;

using content_tests::ReadText;

struct Expected {
  int width, height;
};

// Every frame name a description makes, with its size in units.
std::map<std::string, Expected> NamesOf(const atlasgen::AtlasDescription& a) {
  std::map<std::string, Expected> out;
  for (const atlasgen::Frame& f : a.frames) {
    out[f.name] = {f.width, f.height};
    for (const std::string& alias : f.also) out[alias] = {f.width, f.height};
    if (f.looks) out[f.name + "_Pressed"] = out[f.name + "_Disabled"] = {f.width, f.height};
  }
  return out;
}

struct PixelRect {
  int x0, y0, x1, y1;  // texels, row 0 at the bottom as the texture keeps them
};

TEST(GameAtlases, EveryFrameIsInItsAtlasAtItsSizeOnItsOwnDrawnPixels) {
  RegisterAllTypes();
  TestWorld world;
  int atlases = 0;
  for (const auto& e : fs::directory_iterator(TestWorld::ContentDir() / "UI" / "Atlas")) {
    const std::string file = e.path().filename().string();
    if (!file.ends_with(".atlas.json")) continue;
    const std::string name = file.substr(0, file.size() - std::string(".atlas.json").size());
    SCOPED_TRACE(name);
    ++atlases;
    const auto expected = NamesOf(atlasgen::ParseDescription(ReadText(e.path()), file, name));
    engine::GameObject* go = engine::Instantiate(engine::Resources::Load<engine::Prefab>("UI/Atlas/" + name));
    ASSERT_NE(go, nullptr);
    const VUITexture* atlas = go->GetComponent<VUITexture>();
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->textureInfo.size(), 1u);
    ASSERT_EQ(atlas->textureInfoHD.size(), 1u);
    auto sd = engine::Resources::Load<engine::Texture2D>(atlas->textureInfo[0].textureFile);
    auto hd = engine::Resources::Load<engine::Texture2D>(atlas->textureInfoHD[0].textureFile);
    ASSERT_TRUE(sd && hd);
    EXPECT_EQ(hd->width(), 2 * sd->width());
    EXPECT_EQ(hd->height(), 2 * sd->height());

    for (const auto* list : {&atlas->textureInfo[0], &atlas->textureInfoHD[0]}) {
      const engine::Texture2D& tex = list == &atlas->textureInfo[0] ? *sd : *hd;
      const int k = list == &atlas->textureInfo[0] ? 1 : 2;
      std::map<std::string, PixelRect> rects;
      for (const VUITexture::FrameInfo& f : list->frames) {
        SCOPED_TRACE(f.frameName + (k == 2 ? " (HD)" : " (SD)"));
        auto want = expected.find(f.frameName);
        ASSERT_NE(want, expected.end()) << "a frame the description does not name";
        EXPECT_EQ(f.size, glm::vec2(want->second.width, want->second.height));
        // Left, top, right, bottom; v from the bottom, so the top is the larger.
        const PixelRect r{
            static_cast<int>(std::lround(f.uv.x * tex.width())), static_cast<int>(std::lround(f.uv.w * tex.height())),
            static_cast<int>(std::lround(f.uv.z * tex.width())), static_cast<int>(std::lround(f.uv.y * tex.height()))};
        EXPECT_NEAR(f.uv.x * tex.width(), r.x0, 1e-3);
        EXPECT_NEAR(f.uv.w * tex.height(), r.y0, 1e-3);
        EXPECT_EQ(r.x1 - r.x0, want->second.width * k);
        EXPECT_EQ(r.y1 - r.y0, want->second.height * k);
        ASSERT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= tex.width() && r.y1 <= tex.height());
        float ink = 0.0f;
        for (int y = r.y0; y < r.y1; ++y)
          for (int x = r.x0; x < r.x1; ++x) ink += tex.GetPixel(x, y).a;
        EXPECT_GT(ink, 0.05f * (r.x1 - r.x0) * (r.y1 - r.y0)) << "the frame is (nearly) empty";
        // Another name for the same picture shares its pixels; any other frame has its own.
        for (const auto& [other, o] : rects) {
          const bool same = o.x0 == r.x0 && o.y0 == r.y0 && o.x1 == r.x1 && o.y1 == r.y1;
          const bool apart = r.x1 <= o.x0 || o.x1 <= r.x0 || r.y1 <= o.y0 || o.y1 <= r.y0;
          EXPECT_TRUE(same || apart) << "overlaps " << other;
        }
        rects[f.frameName] = r;
      }
      EXPECT_EQ(rects.size(), expected.size()) << "frames missing from the list";
    }
    engine::DestroyImmediate(go);
  }
  EXPECT_GE(atlases, 3);
}

// The shared atlas in a real scene: its template, a UI root and a sprite of one frame, drawn
// offscreen on an SD and an HD screen. The screen shows exactly the frame's texels of the
// atlas for that screen, one texel a pixel, at its size of one or two pixels a unit.
TEST(GameAtlases, ASpriteShowsItsFramesTexelsOnSdAndHdScreens) {
  RegisterAllTypes();
  struct Screen {
    int width, height, pixelsPerUnit;
  } screens[] = {{480, 320, 1}, {960, 640, 2}};
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.width);
    engine::testing::TestWorldOptions o;
    o.graphics = engine::GraphicsMode::Offscreen;
    o.screenWidth = s.width;
    o.screenHeight = s.height;
    TestWorld w(o);
    ASSERT_TRUE(w->GetSystem<engine::RenderSystem>()->hasDevice()) << "no offscreen GL context";
    ASSERT_TRUE(w.LoadSceneFile(TestWorld::FixturesDir() / "ui_toolkit" / "scenes" / "AtlasPicture.scene.json"));
    w.Step(2);

    const VUITexture* atlas = engine::GameObject::Find("Common")->GetComponent<VUITexture>();
    ASSERT_NE(atlas, nullptr);
    const auto& list = s.pixelsPerUnit == 1 ? atlas->textureInfo[0] : atlas->textureInfoHD[0];
    auto tex = engine::Resources::Load<engine::Texture2D>(list.textureFile);
    ASSERT_TRUE(tex);
    const VUITexture::FrameInfo* frame = nullptr;
    for (const auto& f : list.frames)
      if (f.frameName == "Panel_Small") frame = &f;
    ASSERT_NE(frame, nullptr);

    const std::vector<engine::Color32> screen = w->GetSystem<engine::RenderSystem>()->ReadScreen();
    int x0 = s.width, y0 = s.height, x1 = -1, y1 = -1;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        const engine::Color32 p = screen[static_cast<size_t>(y) * s.width + x];
        if (p.r + p.g + p.b > 0) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    ASSERT_EQ(x1 - x0 + 1, static_cast<int>(frame->size.x) * s.pixelsPerUnit);
    ASSERT_EQ(y1 - y0 + 1, static_cast<int>(frame->size.y) * s.pixelsPerUnit);
    const int tx0 = static_cast<int>(std::lround(frame->uv.x * tex->width()));
    const int ty0 = static_cast<int>(std::lround(frame->uv.w * tex->height()));
    // The UI camera sits half a device pixel right and down, so each pixel may sample
    // between a texel and its neighbour: the screen matches the texels with no shift or a
    // half-texel one on either axis, whichever it is, everywhere inside the frame's edge.
    int best = 1 << 30;
    for (int shift = 0; shift < 4; ++shift) {
      const int sx = shift & 1, sy = shift >> 1;
      int mismatches = 0;
      for (int y = y0 + 1; y < y1; ++y)
        for (int x = x0 + 1; x < x1; ++x) {
          // As the sampler does it: straight colour and alpha each filtered, then blended over
          // the black clear colour.
          float want[3] = {0, 0, 0}, alpha = 0;
          for (int j = 0; j <= sy; ++j)
            for (int i = 0; i <= sx; ++i) {
              const engine::Color t = tex->GetPixel(tx0 + (x - x0) + i, ty0 + (y - y0) - j);
              const float share = 1.0f / static_cast<float>((sx + 1) * (sy + 1));
              want[0] += t.r * share, want[1] += t.g * share, want[2] += t.b * share, alpha += t.a * share;
            }
          for (float& c : want) c *= alpha;
          const engine::Color32 p = screen[static_cast<size_t>(y) * s.width + x];
          if (std::abs(p.r - want[0] * 255) > 5 || std::abs(p.g - want[1] * 255) > 5 ||
              std::abs(p.b - want[2] * 255) > 5)
            ++mismatches;
        }
      best = std::min(best, mismatches);
    }
    EXPECT_EQ(best, 0);
  }
}

}  // namespace
