#pragma once
namespace engine {
class Registry;
}
// Every component type of the enemies folder.
void RegisterEnemiesTypes(engine::Registry& registry);
