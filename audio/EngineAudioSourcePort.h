#pragma once
// Connects the audio-event layer to the engine AudioSource on the same object: the events
// and the manager play through this port, the engine source makes the sound.
#include <memory>

#include "audio/AudioSourcePort.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Registry.h"

class EngineAudioSourcePort : public AudioSourcePort {
 public:
  float volume() const override;
  void SetVolume(float volume) override;
  float pitch() const override;
  void SetPitch(float pitch) override;
  bool loop() const override;
  void SetLoop(bool loop) override;
  const std::shared_ptr<engine::AudioClip>& clip() const override;
  void SetClip(std::shared_ptr<engine::AudioClip> clip) override;
  float time() const override;
  void SetTime(float seconds) override;
  void Play() override;
  void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) override;
  void Stop() override;
  void Pause() override;
  bool isPlaying() const override;

  static void Reflect(engine::TypeInfo<EngineAudioSourcePort>&) {}

 private:
  // The object's engine source, looked up on first use (also after the object is copied).
  engine::AudioSource* source() const;
  mutable engine::Ref<engine::AudioSource> m_source;
};
