#pragma once
namespace engine {
class Registry;
}
// Every component type of the levels folder.
void RegisterLevelsTypes(engine::Registry& registry);
