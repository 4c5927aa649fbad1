/*
 * Reports the OpenGL version of the current device, or a fixed name without one.
 */
#include "engine/render/SystemInfo.h"

#include <epoxy/gl.h>

#include "engine/render/RenderSystem.h"

namespace engine {

std::string SystemInfo::graphicsDeviceVersion() {
  RenderSystem* rs = RenderSystem::Current();
  if (!rs || !rs->hasDevice()) return "Null Device";
  const GLubyte* v = glGetString(GL_VERSION);
  // glGetString can return null, from which no std::string may be built.
  return std::string("OpenGL ") + (v ? reinterpret_cast<const char*>(v) : "");
}

}  // namespace engine
