#include "engine/window/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/Application.h"
#include "engine/window/SdlEventTranslator.h"

namespace engine {

std::unique_ptr<Window> Window::Create(Kind kind, int width, int height, bool fullscreen, const std::string& title) {
#if defined(__SANITIZE_ADDRESS__)
  // llvmpipe's JIT registers unwind tables while the sanitizer's slow unwinder holds the
  // same lock: sanitizer builds use Mesa's softpipe without LLVM (unless told otherwise).
  setenv("GALLIUM_DRIVER", "softpipe", 0);
  setenv("DRAW_USE_LLVM", "0", 0);
#endif
  if (kind == Kind::Offscreen)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  else
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("Window: SDL video does not start: ") + SDL_GetError());
    return nullptr;
  }
  // SDL's video stays up for the process, so its first driver is the one every window gets.
  const char* driver = SDL_GetCurrentVideoDriver();
  bool offscreenDriver = driver && std::string(driver) == "offscreen";
  if (kind == Kind::Visible && offscreenDriver)
    Log::Warning("Window: the video driver of this process is offscreen; the window will not be seen");
  // One extra hold on the GL library for the whole process: otherwise destroying the last
  // window unloads the driver, and worlds made later (tests make many) load it again.
  static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
  if (!glLoaded) Log::Warning(std::string("Window: GL library not preloaded: ") + SDL_GetError());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, kind == Kind::Visible ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (kind == Kind::Visible) {
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  } else {
    flags |= SDL_WINDOW_HIDDEN;
  }
  std::unique_ptr<Window> w(new Window());
  w->kind_ = kind;
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!w->window_) {
    Log::Error(std::string("Window: cannot be created: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    Log::Error(std::string("Window: no OpenGL 3.3 core context: ") + SDL_GetError());
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  if (kind == Kind::Visible) SDL_GL_SetSwapInterval(1);
  w->fullscreen_ = fullscreen && kind == Kind::Visible;
  if (kind == Kind::Visible)
    SDL_GL_GetDrawableSize(w->window_, &w->width_, &w->height_);
  else
    w->width_ = width, w->height_ = height;
  w->translator_.SetWindowSize(w->width_, w->height_);
  Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return w;
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // SDL's video stays initialised for the rest of the process: unloading the GL driver
  // and loading it again for every world (tests make many) costs time and leaks in Mesa.
}

void Window::SetFullscreen(bool on) {
  if (kind_ != Kind::Visible || on == fullscreen_) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Error(std::string("Window: fullscreen switch failed: ") + SDL_GetError());
    return;
  }
  fullscreen_ = on;
}

bool Window::PumpEvents(InputState& input, ApplicationState& app) {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (translator_.Translate(e, input, app).toggleFullscreen) SetFullscreen(!fullscreen_);
  if (kind_ == Kind::Visible && app.cursorLocked != cursorLocked_) {
    cursorLocked_ = app.cursorLocked;
    SDL_SetWindowGrab(window_, cursorLocked_ ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(cursorLocked_ ? SDL_DISABLE : SDL_ENABLE);
  }
  if (kind_ == Kind::Visible) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w > 0 && h > 0 && (w != width_ || h != height_)) {
      width_ = w;
      height_ = h;
      translator_.SetWindowSize(w, h);
      return true;
    }
  }
  return false;
}

void Window::OpenURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("OpenURL: cannot open '" + url + "': " + SDL_GetError());
}

void Window::Swap() {
  if (kind_ == Kind::Visible) SDL_GL_SwapWindow(window_);
}

}  // namespace engine
