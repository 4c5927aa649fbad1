/*
 * Forwards each port call to the engine AudioSource on the same object. Every call goes through
 * source(), so a missing source makes setters and playback calls do nothing and getters return
 * neutral values.
 */
#include "audio/EngineAudioSourcePort.h"

// An empty reference is looked up again on each call, so a source added later is still found. The
// cache is mutable because the const getters fill it too.
engine::AudioSource* EngineAudioSourcePort::source() const {
  if (!m_source) m_source = GetComponent<engine::AudioSource>();
  return m_source.get();
}

float EngineAudioSourcePort::volume() const { return source() ? source()->volume : 0.0f; }
void EngineAudioSourcePort::SetVolume(float volume) {
  if (auto* s = source()) s->volume = volume;
}
float EngineAudioSourcePort::pitch() const { return source() ? source()->pitch : 1.0f; }
void EngineAudioSourcePort::SetPitch(float pitch) {
  if (auto* s = source()) s->pitch = pitch;
}
bool EngineAudioSourcePort::loop() const { return source() && source()->loop; }
void EngineAudioSourcePort::SetLoop(bool loop) {
  if (auto* s = source()) s->loop = loop;
}
const std::shared_ptr<engine::AudioClip>& EngineAudioSourcePort::clip() const {
  // The getter returns a reference, so the empty result must outlive the call; a local pointer
  // would dangle.
  static const std::shared_ptr<engine::AudioClip> kNone;
  return source() ? source()->clip : kNone;
}
void EngineAudioSourcePort::SetClip(std::shared_ptr<engine::AudioClip> clip) {
  if (auto* s = source()) s->clip = std::move(clip);
}
float EngineAudioSourcePort::time() const { return source() ? source()->time() : 0.0f; }
void EngineAudioSourcePort::SetTime(float seconds) {
  if (auto* s = source()) s->SetTime(seconds);
}
void EngineAudioSourcePort::Play() {
  if (auto* s = source()) s->Play();
}
void EngineAudioSourcePort::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) {
  if (auto* s = source()) s->PlayOneShot(clip);
}
void EngineAudioSourcePort::Stop() {
  if (auto* s = source()) s->Stop();
}
void EngineAudioSourcePort::Pause() {
  if (auto* s = source()) s->Pause();
}
bool EngineAudioSourcePort::isPlaying() const { return source() && source()->isPlaying(); }
