// Rigid bodies, colliders, contacts and ray casts.
#include "engine/Register.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

void RegisterPhysicsTypes(Registry& /*registry*/) {}

void InstallPhysics(World& /*world*/) {}

}  // namespace engine
