// The desktop game in a real window, where there is a display: it opens its window, plays
// its frames with scripted input and writes the screenshot of what the window showed.
// Without a display the test is skipped, unless the run asks for one (VS_REQUIRE_DISPLAY,
// as the run under Xvfb does).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"

namespace fs = std::filesystem;

namespace {
bool Set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v && std::string(v) != "0";
}
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }
}  // namespace

TEST(DesktopGame, RunsInAWindowWithItsInputAndScreenshotsWhatItShows) {
  if (!Set("DISPLAY")) {
    if (Set("VS_REQUIRE_DISPLAY")) FAIL() << "no display, though this run needs one";
    GTEST_SKIP() << "no display";
  }
  // The game is built beside this test program: <build>/app and <build>/tests.
  const fs::path game = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "velmora-strike";
  ASSERT_TRUE(fs::exists(game)) << game;
  const fs::path fixtures = engine::testing::TestWorld::FixturesDir() / "app";
  const fs::path scratch = fs::temp_directory_path() / ("vs-desktop-game-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  const fs::path shot = scratch / "window.png";
  const fs::path log = scratch / "game.log";

  const std::string command = Quoted(game) + " --content " + Quoted(fixtures) + " --data-dir " +
                              Quoted(scratch / "data") + " --scene WindowCheck --frames 12 --input-script " +
                              Quoted(fixtures / "clicks.txt") + " --screenshot " + Quoted(shot) + " --mute > " +
                              Quoted(log) + " 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(log);
  const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output.find("running headless"), std::string::npos) << output;
  EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
  EXPECT_EQ(output.find("[warning]"), std::string::npos) << output;
  EXPECT_NE(output.find("stopped after 12 frames"), std::string::npos) << output;

  auto picture = engine::Texture2D::LoadFile(shot);
  ASSERT_TRUE(picture) << output;
  const engine::Color middle = picture->GetPixel(picture->width() / 2, picture->height() / 2);
  EXPECT_NEAR(middle.r, 0.0f, 0.01f);
  EXPECT_NEAR(middle.g, 0.5f, 0.01f);
  EXPECT_NEAR(middle.b, 1.0f, 0.01f);
  fs::remove_all(scratch);
}
