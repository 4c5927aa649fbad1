#pragma once
// What the graphics device of this run can do, for code that adapts to it.
#include <string>

namespace engine {

class SystemInfo {
 public:
  // "OpenGL 4.5 (Core Profile) Mesa ..." with a GPU, "Null Device" without one. Never
  // mentions Direct3D: matrices need no Direct3D adjustment here.
  static std::string graphicsDeviceVersion();
  // Image effects run on every device, the null one included (they then draw nothing),
  // so the components that depend on them behave the same headless.
  static bool supportsImageEffects() { return true; }
  static bool supportsRenderTextures() { return true; }
};

}  // namespace engine
