// SDL events turned into the engine's input: mouse as finger 0, touches, keys, window.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/resources/Application.h"
#include "engine/window/SdlEventTranslator.h"

using namespace engine;

namespace {
// Feeds made-up SDL events through the translator into an input state. Tests send events first and
// then call Frame, since touches and key changes are read per frame.
struct Fixture {
  SdlEventTranslator t;
  InputState input;
  ApplicationState app;
  int frame = 0;
  // The size is needed to flip y and to scale touches, which SDL reports as fractions of the
  // window.
  Fixture() { t.SetWindowSize(960, 640); }
  SdlEventTranslator::Result Send(const SDL_Event& e) { return t.Translate(e, input, app); }
  void Frame() { input.BeginFrame(++frame, 1.0f / 60.0f); }
  // The last argument tells a real mouse, 0 here, from the mouse events that SDL makes up for
  // touches.
  void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      // SDL_Event is a union, so the fields filled in must be those of the event's type.
      e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
      e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = which;
    }
    Send(e);
  }
  void Key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    Send(e);
  }
};
}  // namespace

TEST(SdlEventTranslator, AClickBecomesFingerZeroThroughEveryPhase) {
  Fixture f;
  // Row 40 from the top of a window 640 high is row 640 - 1 - 40 = 599 from the bottom.
  f.Mouse(SDL_MOUSEBUTTONDOWN, 100, 40);
  f.Frame();
  ASSERT_EQ(f.input.touches().size(), 1u);
  EXPECT_EQ(f.input.touches()[0].fingerId, 0);
  EXPECT_EQ(f.input.touches()[0].phase, TouchPhase::Began);
  // y is flipped to a bottom-left origin.
  EXPECT_EQ(f.input.touches()[0].position, glm::vec2(100, 599));
  EXPECT_TRUE(f.input.GetMouseButtonDown(0));
  // A frame without events keeps the held finger and only changes its phase.
  f.Frame();
  ASSERT_EQ(f.input.touches().size(), 1u);
  EXPECT_EQ(f.input.touches()[0].phase, TouchPhase::Stationary);
  f.Mouse(SDL_MOUSEMOTION, 130, 40);
  f.Frame();
  EXPECT_EQ(f.input.touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(f.input.touches()[0].position, glm::vec2(130, 599));
  f.Mouse(SDL_MOUSEBUTTONUP, 130, 40);
  // The finger stays in the list for one last frame, so that its end can be seen, and is gone in
  // the next.
  f.Frame();
  ASSERT_EQ(f.input.touches().size(), 1u);
  EXPECT_EQ(f.input.touches()[0].phase, TouchPhase::Ended);
  f.Frame();
  EXPECT_TRUE(f.input.touches().empty());
  // Moving without the button held is no touch.
  f.Mouse(SDL_MOUSEMOTION, 10, 10);
  f.Frame();
  EXPECT_TRUE(f.input.touches().empty());
  // The pointer still follows the mouse: 640 - 1 - 10 = 629.
  EXPECT_EQ(f.input.mousePosition(), glm::vec2(10, 629));
}

TEST(SdlEventTranslator, RealTouchesAreFingersAndTheirMouseEchoesAreIgnored) {
  Fixture f;
  SDL_Event down{};
  down.type = SDL_FINGERDOWN;
  // SDL's own id does not come through. The first real touch becomes finger 1, as 0 belongs to the
  // mouse.
  down.tfinger.fingerId = 77;
  // 0.5 of 960 is x 480. 0.25 of 640 is 160 from the top, which makes y 480 from the bottom.
  down.tfinger.x = 0.5f;
  down.tfinger.y = 0.25f;
  f.Send(down);
  // The echo stands at the same point. If it were taken for a click, there would be a second
  // finger and a held mouse button.
  f.Mouse(SDL_MOUSEBUTTONDOWN, 480, 160, SDL_TOUCH_MOUSEID);
  f.Frame();
  ASSERT_EQ(f.input.touches().size(), 1u);
  EXPECT_EQ(f.input.touches()[0].fingerId, 1);
  EXPECT_EQ(f.input.touches()[0].position, glm::vec2(480, 480));
  EXPECT_FALSE(f.input.GetMouseButton(0));
  // Copied so that the id stays the same, which is how the lift finds its finger.
  SDL_Event up = down;
  up.type = SDL_FINGERUP;
  f.Send(up);
  f.Frame();
  EXPECT_EQ(f.input.touches()[0].phase, TouchPhase::Ended);
}

TEST(SdlEventTranslator, KeysFullscreenFocusAndQuit) {
  Fixture f;
  f.Key(SDL_KEYDOWN, SDLK_w);
  f.Key(SDL_KEYDOWN, SDLK_SPACE);
  f.Frame();
  EXPECT_TRUE(f.input.GetKeyDown(KeyCode::W));
  EXPECT_TRUE(f.input.GetKey(KeyCode::Space));
  // Space is not released, so only W changes here.
  f.Key(SDL_KEYUP, SDLK_w);
  f.Frame();
  EXPECT_TRUE(f.input.GetKeyUp(KeyCode::W));
  EXPECT_FALSE(f.input.GetKey(KeyCode::W));

  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_F11;
  EXPECT_TRUE(f.Send(e).toggleFullscreen);
  e.key.keysym.sym = SDLK_RETURN;
  // Return switches fullscreen only together with Alt. Without it, just below, it is an ordinary
  // key.
  e.key.keysym.mod = KMOD_LALT;
  EXPECT_TRUE(f.Send(e).toggleFullscreen);
  e.key.keysym.mod = 0;
  EXPECT_FALSE(f.Send(e).toggleFullscreen);

  SDL_Event w{};
  w.type = SDL_WINDOWEVENT;
  w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  f.Send(w);
  EXPECT_FALSE(f.app.focused);
  w.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  f.Send(w);
  EXPECT_TRUE(f.app.focused);
  SDL_Event q{};
  q.type = SDL_QUIT;
  f.Send(q);
  // Quitting only sets a flag in the application state.
  EXPECT_TRUE(f.app.quitRequested);
  EXPECT_EQ(SdlEventTranslator::KeyFromSdl(SDLK_F1), KeyCode::F1);
  EXPECT_EQ(SdlEventTranslator::KeyFromSdl(SDLK_LEFT), KeyCode::LeftArrow);
}
