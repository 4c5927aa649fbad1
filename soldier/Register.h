#pragma once
namespace engine {
class Registry;
}
// Every component type of the soldier folder.
void RegisterSoldierTypes(engine::Registry& registry);
