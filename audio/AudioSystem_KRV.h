#pragma once
// The scene's sound relay: weapons, projectiles, effects, enemies and the HUD ask it for
// sounds by event name, and it passes each request as a named message to its own object,
// where an audio controller plays it.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class AudioSystem_KRV : public engine::Component {
 public:
  inline static engine::Ref<AudioSystem_KRV> audioSystem;

  // The cached relay, else the first in the scene, else one added to "BulletSystem";
  // null (logged) when that object is missing too.
  static AudioSystem_KRV* Instance();

  void PlayAudio_KRV(const std::string& name);
  void StopAudio_KRV(const std::string& name);
  // Every explosion sounds the same, whatever its type.
  void ExploreAudio(const std::string& type);
  // One impact event per surface tag; untagged surfaces are silent.
  void ReflectBulletAudio(const std::string& tag);
  void AirBombAudio();

  static void Reflect(engine::TypeInfo<AudioSystem_KRV>&) {}
};
