#pragma once
namespace engine {
class Registry;
}
// Every component type of the platform folder.
void RegisterPlatformTypes(engine::Registry& registry);
