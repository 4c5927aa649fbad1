#pragma once
namespace engine {
class Registry;
}
// Every component type of the data folder.
void RegisterDataTypes(engine::Registry& registry);
