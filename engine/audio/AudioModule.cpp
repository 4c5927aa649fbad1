// Audio clips, sources and the listener.
#include "engine/Register.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

void RegisterAudioDeviceTypes(Registry& r) {
  r.Register<AudioSource>("AudioSource");
  r.Register<AudioListener>("AudioListener");
}

// Awake adds a source to the AudioSystem only when that system already exists, so this has to run
// before the world's sources wake.
void InstallAudio(World& world) {
  world.resources().RegisterLoader<AudioClip>(
      {".wav", ".ogg"}, [](const std::filesystem::path& file, const std::string&) -> std::shared_ptr<void> {
        // The clip is handed over as shared_ptr<void>, which still destroys it through its real
        // type.
        return AudioClip::LoadFile(file);
      });
  world.AddSystem<AudioSystem>(world);
}

}  // namespace engine
