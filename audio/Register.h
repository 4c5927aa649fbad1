#pragma once
namespace engine {
class Registry;
}
// Every component type of the audio folder.
void RegisterAudioTypes(engine::Registry& registry);
