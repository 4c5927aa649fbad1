/*
 * Turns game sound requests into "PlayAudio" and "StopAudio" messages on the relay's own object;
 * the more specific calls only choose an event name and go through PlayAudio_KRV.
 */
#include "audio/AudioSystem_KRV.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/World.h"

AudioSystem_KRV* AudioSystem_KRV::Instance() {
  return engine::FindOrAddSceneSingleton(audioSystem, "BulletSystem", "No AudioSystem  Sceneling!");
}

void AudioSystem_KRV::PlayAudio_KRV(const std::string& name) { gameObject().SendMessage("PlayAudio", name); }

void AudioSystem_KRV::StopAudio_KRV(const std::string& name) { gameObject().SendMessage("StopAudio", name); }

void AudioSystem_KRV::ExploreAudio(const std::string& type) {
  engine::Log::Info(type);
  PlayAudio_KRV("Weap_explo_large");
}

void AudioSystem_KRV::ReflectBulletAudio(const std::string& tag) {
  if (tag == "Untagged") return;
  // The tag becomes part of the event name: "Metal" asks for "imp_bullet_Metal".
  const std::string name = "imp_bullet_" + tag;
  engine::Log::Error(name);
  PlayAudio_KRV(name);
}

void AudioSystem_KRV::AirBombAudio() { PlayAudio_KRV("Weap_aerobomb_launch"); }
