// Rigid bodies, colliders, contacts and ray casts.
#include <filesystem>

#include "engine/Register.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

// Makes the physics components and the constraint flags known to the registry by name. The enum
// lists the combined values FreezePosition, FreezeRotation and FreezeAll next to the single axes,
// so those can be named directly too.
void RegisterPhysicsTypes(Registry& registry) {
  using C = RigidbodyConstraints;
  registry.Enum<C>({{"None", C::None},
                    {"FreezePositionX", C::FreezePositionX},
                    {"FreezePositionY", C::FreezePositionY},
                    {"FreezePositionZ", C::FreezePositionZ},
                    {"FreezeRotationX", C::FreezeRotationX},
                    {"FreezeRotationY", C::FreezeRotationY},
                    {"FreezeRotationZ", C::FreezeRotationZ},
                    {"FreezePosition", C::FreezePosition},
                    {"FreezeRotation", C::FreezeRotation},
                    {"FreezeAll", C::FreezeAll}});
  registry.Register<Collider>("Collider");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<Rigidbody>("Rigidbody");
}

// The layer matrix and gravity come from content/physics.json when the content has one.
void InstallPhysics(World& world) {
  // The system exists before the settings are read, so without a file, or with one that cannot be
  // parsed, it runs on what its constructor set: all layers collide. LoadSettings logs its own
  // errors, so its result is not needed here.
  auto& physics = world.AddSystem<PhysicsSystem>(world);
  auto file = world.options().contentRoot / "physics.json";
  if (std::filesystem::exists(file)) physics.LoadSettings(file);
}

}  // namespace engine
