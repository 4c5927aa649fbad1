#pragma once
namespace engine {
class Registry;
class World;

// The engine's own component types (Transform, physics, rendering, audio, animation).
void RegisterEngineTypes(Registry& registry);

// Each device module registers its component types and installs its frame system.
void RegisterPhysicsTypes(Registry& registry);
void RegisterAnimationTypes(Registry& registry);
void RegisterRenderTypes(Registry& registry);
void RegisterAudioDeviceTypes(Registry& registry);
void InstallPhysics(World& world);
void InstallAnimation(World& world);
void InstallRender(World& world);
void InstallAudio(World& world);

// Called by every World's constructor: physics, animation, rendering, audio, in that order.
void InstallEngineSystems(World& world);
}  // namespace engine
