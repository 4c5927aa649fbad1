#pragma once
// The audio source an event plays through, as the audio-event layer sees it: the seam to
// the engine's playback device. Only the audio manager starts and stops sources; the event
// kinds and fades set volume, pitch and position.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class AudioSourcePort : public engine::Component {
 public:
  // The port of an object: the one on it, else one connected to the object's engine
  // AudioSource (added now), else null.
  static AudioSourcePort* On(engine::GameObject& go);

  virtual float volume() const = 0;
  virtual void SetVolume(float volume) = 0;
  virtual float pitch() const = 0;
  virtual void SetPitch(float pitch) = 0;
  virtual bool loop() const = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual const std::shared_ptr<engine::AudioClip>& clip() const = 0;
  virtual void SetClip(std::shared_ptr<engine::AudioClip> clip) = 0;
  // Playback position in seconds.
  virtual float time() const = 0;
  virtual void SetTime(float seconds) = 0;
  // Restarts the source's own clip from the start.
  virtual void Play() = 0;
  // Plays a clip once on top of whatever the source already plays.
  virtual void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual bool isPlaying() const = 0;
};
