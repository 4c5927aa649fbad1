#pragma once
namespace engine {
class Registry;
}
// Every component type of the effects folder.
void RegisterEffectsTypes(engine::Registry& registry);
