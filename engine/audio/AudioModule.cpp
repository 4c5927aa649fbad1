// Audio clips, sources and the listener.
#include "engine/Register.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

void RegisterAudioDeviceTypes(Registry& /*registry*/) {}

void InstallAudio(World& /*world*/) {}

}  // namespace engine
