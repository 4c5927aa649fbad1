/*
 * Passes play and stop requests by event name on to AudioEventHolder, with this component's own
 * object as the holder.
 */
#include "audio/VAudioController.h"

#include "audio/AudioEventHolder.h"
#include "audio/IVAudioEvent.h"
#include "engine/core/Log.h"

void VAudioController::PlayAudio(std::string objName) {
  if (!useAuidoEvent) return;
  // The hook may rewrite objName, so it must run before the lookup.
  if (onAudioEventPlay) onAudioEventPlay(objName);
  AudioEventHolder::Play(gameObject(), objName, AudioEventHolder::Find(gameObject(), objName));
}

void VAudioController::StopAudio(std::string audioName) {
  engine::GameObject* instance = AudioEventHolder::Find(gameObject(), audioName);
  if (!instance) {
    engine::Log::Warning(audioName + " is null");
    return;
  }
  if (auto* evt = instance->GetComponent<IVAudioEvent>()) evt->Stop();
}
