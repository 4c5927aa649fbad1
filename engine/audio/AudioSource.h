#pragma once
// Plays a clip on an object: volume, pitch, loop, a play position that advances in real
// time (also with the null audio device, so sound limits and fades behave the same
// headless), and fire-and-forget one-shots.
#include <memory>

#include "engine/audio/AlDevice.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Registry.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;

  void Play();
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_ && !paused_; }
  // Seconds into the clip.
  float time() const { return time_; }
  void SetTime(float seconds);
  // One-shots still sounding.
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Called by the audio system once per frame with the real time that passed.
  void Advance(float realSeconds);

  static void Reflect(TypeInfo<AudioSource>& t);

  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volume;
    float remaining;        // seconds
    AlDevice::Voice voice;  // device voice, 0 without a device
  };

 private:
  friend class AudioSystem;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  AlDevice::Voice voice_ = 0;  // device voice of the main clip, 0 without a device
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
