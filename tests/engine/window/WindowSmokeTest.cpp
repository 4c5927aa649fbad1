// A real window, where there is a display: it draws, its events reach the input, and its
// screenshots are what it shows. Without a display the test is skipped, unless the run
// asks for a display (VS_REQUIRE_DISPLAY, as the test run under Xvfb does).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {
bool HaveDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}
bool DisplayRequired() {
  const char* required = std::getenv("VS_REQUIRE_DISPLAY");
  return required && *required && std::string(required) != "0";
}
}  // namespace

TEST(WindowSmoke, AVisibleWindowDrawsTakesItsEventsAndScreenshotsWhatItShows) {
  if (!HaveDisplay()) {
    if (DisplayRequired()) FAIL() << "no display, though this run needs one";
    GTEST_SKIP() << "no display";
  }
  engine::testing::TestWorldOptions o;
  o.graphics = GraphicsMode::Window;
  o.screenWidth = 320;
  o.screenHeight = 200;
  engine::testing::TestWorld w(o);
  auto* rs = w->GetSystem<RenderSystem>();
  ASSERT_TRUE(rs->hasDevice());
  ASSERT_NE(rs->window(), nullptr);
  EXPECT_EQ(rs->window()->kind(), Window::Kind::Visible);
  EXPECT_STRNE(SDL_GetCurrentVideoDriver(), "offscreen");
  auto* cam = w.Create("Cam")->AddComponent<Camera>();
  cam->backgroundColor = Color::Red();
  w.Step(2);
  auto px = rs->ReadScreen();
  ASSERT_FALSE(px.empty());
  EXPECT_EQ(px[px.size() / 2], (Color32{255, 0, 0, 255}));
  EXPECT_EQ(w->app().screenWidth, rs->window()->width());

  // A click on the window comes out of its event pump as finger 0, counted from the bottom
  // row (200 rows: window row 50 is row 149 from the bottom).
  SDL_Window* sdl = SDL_GL_GetCurrentWindow();
  ASSERT_NE(sdl, nullptr);
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.windowID = SDL_GetWindowID(sdl);
  down.button.button = SDL_BUTTON_LEFT;
  down.button.state = SDL_PRESSED;
  down.button.x = 80;
  down.button.y = 50;
  ASSERT_EQ(SDL_PushEvent(&down), 1);
  rs->PumpEvents();  // as the game does before each frame
  w.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(80, 149));
  // The pointer moved by the X server reaches the input too.
  SDL_WarpMouseInWindow(sdl, 200, 40);
  for (int i = 0; i < 100 && glm::vec2(Input::mousePosition()) != glm::vec2(200, 159); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    rs->PumpEvents();
    w.Step();
  }
  EXPECT_EQ(glm::vec2(Input::mousePosition()), glm::vec2(200, 159));

  // A screenshot of the window holds what it showed.
  cam->backgroundColor = Color(0, 0, 1, 1);
  const auto shot = std::filesystem::temp_directory_path() / ("vs-window-shot-" + std::to_string(::getpid()) + ".png");
  ScreenCapture::CaptureScreenshot(shot);
  w.Step();
  auto picture = Texture2D::LoadFile(shot);
  std::filesystem::remove(shot);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), rs->window()->width());
  EXPECT_EQ(picture->GetPixel(picture->width() / 2, picture->height() / 2), Color(0, 0, 1, 1));
}
