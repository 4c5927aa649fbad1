// Clip animation.
#include "engine/Register.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

void RegisterAnimationTypes(Registry& /*registry*/) {}

void InstallAnimation(World& /*world*/) {}

}  // namespace engine
