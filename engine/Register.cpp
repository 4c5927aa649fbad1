/*
 * Fans registration and system installation out to the device modules; Transform is the one type
 * registered here directly, ahead of the modules' own types.
 */
#include "engine/Register.h"

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

void RegisterEngineTypes(Registry& r) {
  r.Register<Transform>("Transform");
  RegisterPhysicsTypes(r);
  RegisterAnimationTypes(r);
  RegisterRenderTypes(r);
  RegisterAudioDeviceTypes(r);
}

void InstallEngineSystems(World& world) {
  InstallPhysics(world);
  InstallAnimation(world);
  InstallRender(world);
  InstallAudio(world);
}

}  // namespace engine
