// Developer captures and the texture listing.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/RegisterAll.h"
#include "effects/tools/SaveAsPNG.h"
#include "effects/tools/ShowTexture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Application.h"
#include "engine/testing/TestWorld.h"

using engine::testing::TestWorld;

namespace {
// Runs the two developer tools in a small world and checks what they leave behind: image files on
// disk and lines in the log. Small keeps the screen at 8 by 8 pixels, which keeps sixty
// screenshots cheap, and the listing test enlarges it again to have room for a click. Both tools
// start work from being added to an object, and the world's steps then drive them.
engine::testing::TestWorldOptions Small() {
  engine::testing::TestWorldOptions o;
  o.screenWidth = 8;
  o.screenHeight = 8;
  return o;
}

class CaptureTools : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAllTypes(); }
};
}  // namespace

TEST_F(CaptureTools, ScreenshotRunSlowsTheGameWritesSixtyFilesThenRestoresTheTimeScale) {
  TestWorld w{Small()};
  w.CreateWith<SaveAsPNG>("Capture");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f / 60.0f);
  auto folder = std::filesystem::path(engine::Application::persistentDataPath()) / "Developer";
  int frames = 0;
  // The time scale is the only sign that the run is over. The limit of 10000 steps keeps the test
  // from hanging if it is never restored.
  while (engine::Time::timeScale() < 0.5f && frames < 10000) {
    w.Step();
    ++frames;
  }
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  for (int i = 0; i < 60; ++i)
    EXPECT_TRUE(std::filesystem::exists(folder / ("SavedScreen" + std::to_string(i) + ".png"))) << i;
  // Numbering starts at 0, so sixty files end at 59.
  EXPECT_FALSE(std::filesystem::exists(folder / "SavedScreen60.png"));
  // About one capture per 1/60 s of game time: 61 frames of 1/60 s at a 60th of the speed.
  EXPECT_NEAR(frames, 60 * 61, 61);
  auto png = engine::Texture2D::LoadFile(folder / "SavedScreen0.png");
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->width(), 8);
  // Nothing lands next to the data folder.
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::path(engine::Application::dataPath()) / ".." / "SavedScreen0.png"));
}

TEST_F(CaptureTools, TextureListingNamesEveryLoadedTexture) {
  engine::testing::TestWorldOptions o = Small();
  o.screenWidth = 160;
  o.screenHeight = 120;
  o.contentRoot = TestWorld::FixturesDir() / "effects";
  TestWorld w{o};
  // The reference is held to the end of the test, so the texture stays loaded while the listing
  // runs.
  auto tex = engine::Resources::Load<engine::Texture2D>("Textures/Dot");
  ASSERT_NE(tex, nullptr);
  w.CreateWith<ShowTexture>("Dev");
  engine::LogCapture log;
  // The click is queued first and handled by the GUI during the following step, so the order of
  // these two lines matters.
  w->GetSystem<engine::RenderSystem>()->gui().InjectClick({20, 40});
  w.Step();
  EXPECT_EQ(log.Count("ShowTexture, count:1"), 1);
  EXPECT_TRUE(log.Contains("ShowTexture, name:"));
  EXPECT_TRUE(log.Contains(" width:2 height:3"));
}
