// Meshes, materials, cameras and the renderer.
#include "engine/Register.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

void RegisterRenderTypes(Registry& /*registry*/) {}

void InstallRender(World& /*world*/) {}

}  // namespace engine
