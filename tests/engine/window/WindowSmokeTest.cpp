// A real window, where there is a display (CI has none: run it under xvfb-run).
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/window/Window.h"

using namespace engine;

TEST(WindowSmoke, AVisibleWindowDrawsAndReadsBackLikeTheOffscreenDevice) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  engine::testing::TestWorldOptions o;
  o.graphics = GraphicsMode::Window;
  o.screenWidth = 320;
  o.screenHeight = 200;
  engine::testing::TestWorld w(o);
  auto* rs = w->GetSystem<RenderSystem>();
  ASSERT_TRUE(rs->hasDevice());
  ASSERT_NE(rs->window(), nullptr);
  EXPECT_EQ(rs->window()->kind(), Window::Kind::Visible);
  auto* cam = w.Create("Cam")->AddComponent<Camera>();
  cam->backgroundColor = Color::Red();
  w.Step(2);
  auto px = rs->ReadScreen();
  ASSERT_FALSE(px.empty());
  EXPECT_EQ(px[px.size() / 2], (Color32{255, 0, 0, 255}));
  EXPECT_EQ(w->app().screenWidth, rs->window()->width());
}
