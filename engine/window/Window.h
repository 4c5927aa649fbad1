#pragma once
// The SDL2 window and its OpenGL 3.3 core context. Offscreen runs use SDL's offscreen
// video driver (EGL pbuffer on Mesa), so a run with no display has a real context too.
#include <memory>
#include <string>

#include "engine/window/SdlEventTranslator.h"

struct SDL_Window;

namespace engine {

class InputState;
class ApplicationState;

class Window {
 public:
  enum class Kind { Offscreen, Visible };

  // Null (with the reason logged) when SDL or the GL context cannot be created.
  static std::unique_ptr<Window> Create(Kind kind, int width, int height, bool fullscreen, const std::string& title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Kind kind() const { return kind_; }
  // Size of the drawable in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool on);

  // Reads the window's events into the input queue and the application state; returns
  // true when the drawable size changed.
  bool PumpEvents(InputState& input, ApplicationState& app);
  void Swap();

  // Hands a URL to the desktop's browser (the Application's opener in windowed runs).
  static void OpenURL(const std::string& url);

 private:
  Window() = default;
  Kind kind_ = Kind::Offscreen;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0, height_ = 0;
  bool fullscreen_ = false;
  bool cursorLocked_ = false;
  SdlEventTranslator translator_;
};

}  // namespace engine
