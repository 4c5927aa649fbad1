#pragma once
namespace engine {
class Registry;
}
// Every component type of the screens folder.
void RegisterScreensTypes(engine::Registry& registry);
