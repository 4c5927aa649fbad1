#pragma once
// Turns SDL events into the engine's raw input: the left mouse button is finger 0, real
// touches are fingers from 1 up, keys and mouse buttons are forwarded, and window events
// become focus, quit and fullscreen requests. Positions are flipped to a bottom-left origin.
#include <cstdint>
#include <map>

union SDL_Event;

namespace engine {

class InputState;
class ApplicationState;
enum class KeyCode : int;

class SdlEventTranslator {
 public:
  struct Result {
    bool toggleFullscreen = false;
    bool resized = false;
  };

  void SetWindowSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  Result Translate(const SDL_Event& event, InputState& input, ApplicationState& app);

  // SDL's key symbol to the engine's key code; KeyCode::None when the game has no name for it.
  static KeyCode KeyFromSdl(int32_t sym);

 private:
  int width_ = 960, height_ = 640;
  bool mouseDown_ = false;
  std::map<int64_t, int> fingers_;  // SDL finger id -> engine finger id
  int nextFinger_ = 1;
};

}  // namespace engine
