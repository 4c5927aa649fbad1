#pragma once
namespace engine {
class Registry;
}
// Every component type of the legacy_ui folder.
void RegisterLegacyUiTypes(engine::Registry& registry);
