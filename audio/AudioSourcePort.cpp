/*
 * Reuses an existing port before adding one, so repeated calls do not stack ports on an object.
 */
#include "audio/AudioSourcePort.h"

#include "audio/EngineAudioSourcePort.h"
#include "engine/audio/AudioSource.h"

AudioSourcePort* AudioSourcePort::On(engine::GameObject& go) {
  if (auto* port = go.GetComponent<AudioSourcePort>()) return port;
  if (!go.GetComponent<engine::AudioSource>()) return nullptr;
  return go.AddComponent<EngineAudioSourcePort>();
}
