/*
 * Turns SDL events into calls on InputState and flags on ApplicationState. Window resizes and
 * fullscreen requests go back to the caller in the Result instead. Mouse and touch both end up as
 * pointers with y pointing up: the left button drives pointer 0, and each finger gets a number of
 * its own that it keeps until it lifts. The pressed state and the finger table persist between
 * calls, so events must be passed in the order they arrived.
 */
#include "engine/window/SdlEventTranslator.h"

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/resources/Application.h"

namespace engine {

KeyCode SdlEventTranslator::KeyFromSdl(int32_t sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(sym);  // both use lower-case ASCII
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<KeyCode>(sym);
  // Both enums number the function keys in sequence, so the offset carries over: F3 is F1 + 2 on
  // either side.
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_MENU:
      return KeyCode::Menu;
    default:
      return KeyCode::None;
  }
}

SdlEventTranslator::Result SdlEventTranslator::Translate(const SDL_Event& e, InputState& input, ApplicationState& app) {
  Result r;
  // SDL counts window rows from the top. At height 640, row 0 becomes 639 and row 639 becomes 0.
  auto flip = [&](int x, int y) { return glm::vec2(static_cast<float>(x), static_cast<float>(height_ - 1 - y)); };
  switch (e.type) {
    case SDL_QUIT:
      app.quitRequested = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        app.focused = false;
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        app.focused = true;
      else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        r.resized = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      int32_t sym = e.key.keysym.sym;
      // Checked before the key is mapped, so F11 or Return still reaches the input as an ordinary
      // key too. Repeats are excluded, or holding the key would keep toggling.
      if (down && !e.key.repeat && (sym == SDLK_F11 || (sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0)))
        r.toggleFullscreen = true;
      // A held key reports KeyDown once, not again at the system's repeat rate.
      if (e.key.repeat) break;
      KeyCode k = KeyFromSdl(sym);
      if (k == KeyCode::None) break;
      if (down)
        input.KeyDown(k);
      else
        input.KeyUp(k);
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // synthesised from a touch
      glm::vec2 p = flip(e.motion.x, e.motion.y);
      input.MouseMove(p);
      // Pointer 0 exists only while the left button is held; plain hovering moves just the mouse
      // position.
      if (mouseDown_) input.PointerMove(0, p);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                   : e.button.button == SDL_BUTTON_RIGHT  ? 1
                   : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                          : -1;
      if (button < 0) break;
      glm::vec2 p = flip(e.button.x, e.button.y);
      // The position goes first, so that the button change is seen at the place of the click.
      input.MouseMove(p);
      input.MouseButton(button, down);
      if (button == 0) {
        // Keeps pointer 0 paired: a second press without a release sends no new PointerDown, and a
        // release without a known press sends no PointerUp.
        if (down && !mouseDown_)
          input.PointerDown(0, p);
        else if (!down && mouseDown_)
          input.PointerUp(0, p);
        mouseDown_ = down;
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID) input.MouseScroll(static_cast<float>(e.wheel.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch coordinates are fractions of the window, y down.
      glm::vec2 p(e.tfinger.x * static_cast<float>(width_), (1.0f - e.tfinger.y) * static_cast<float>(height_));
      int64_t key = static_cast<int64_t>(e.tfinger.fingerId);
      // Motion or lifting of a finger whose press was not seen finds no entry and is dropped.
      if (e.type == SDL_FINGERDOWN) {
        int id = nextFinger_++;
        fingers_[key] = id;
        input.PointerDown(id, p);
      } else if (auto it = fingers_.find(key); it != fingers_.end()) {
        if (e.type == SDL_FINGERMOTION) {
          input.PointerMove(it->second, p);
        } else {
          input.PointerUp(it->second, p);
          fingers_.erase(it);
          // Numbers restart only when no finger is left. If finger 1 lifts while 2 stays, the next
          // one is 3, so a number in use is never handed out twice; starting at 1 leaves 0 to the
          // mouse.
          if (fingers_.empty()) nextFinger_ = 1;
        }
      }
      break;
    }
    default:
      break;
  }
  return r;
}

}  // namespace engine
