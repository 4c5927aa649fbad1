/*
 * Plays and stops named events held under the audio listener's object. Start caches that object as
 * Owner, and each request goes through EnsureOwner, which looks again while the reference is
 * empty.
 */
#include "audio/VAudioController_KRV.h"

#include "audio/AudioEventHolder.h"
#include "audio/IVAudioEvent.h"
#include "audio/VAudioManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/World.h"

void VAudioController_KRV::Start() {
  if (auto* listener = engine::FindObjectOfType<engine::AudioListener>()) Owner = &listener->gameObject();
}

engine::GameObject* VAudioController_KRV::EnsureOwner() {
  if (Owner) return Owner.get();
  engine::AudioListener* listener = engine::FindObjectOfType<engine::AudioListener>();
  // instance() creates a manager if there is none, and the manager's Awake finds or creates a
  // listener.
  if (!listener) listener = VAudioManager::instance()->AudioListener();
  if (listener) Owner = &listener->gameObject();
  return Owner.get();
}

void VAudioController_KRV::PlayAudio(std::string objName) {
  if (!useAuidoEvent) return;
  engine::GameObject* owner = EnsureOwner();
  if (!owner) return;
  if (onAudioEventPlay) onAudioEventPlay(objName);
  engine::GameObject* existing = AudioEventHolder::Find(*owner, objName);
  // An empty name can only reuse an object that Find returned; there is no event name to load by.
  if (!existing && objName.empty()) return;
  AudioEventHolder::Play(*owner, objName, existing);
}

void VAudioController_KRV::StopAudio(std::string audioName) {
  engine::GameObject* owner = EnsureOwner();
  if (!owner) return;
  if (engine::GameObject* instance = AudioEventHolder::Find(*owner, audioName))
    if (auto* evt = instance->GetComponent<IVAudioEvent>()) evt->Stop();
}
