#pragma once
namespace engine {
class Registry;
}
// Every component type of the ui_toolkit folder.
void RegisterUiToolkitTypes(engine::Registry& registry);
