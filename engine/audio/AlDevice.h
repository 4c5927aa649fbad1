#pragma once
// OpenAL Soft playback: one voice (AL source) per playing sound, clip buffers uploaded on
// first use. The engine keeps the play clock itself; the device only makes the sound.
#include <memory>

namespace engine {

class AudioClip;

class AlDevice {
 public:
  // Null (logged) when no OpenAL device can be opened.
  static std::unique_ptr<AlDevice> Open();
  ~AlDevice();
  AlDevice(const AlDevice&) = delete;
  AlDevice& operator=(const AlDevice&) = delete;

  // 0 when no voice is free.
  unsigned Play(const AudioClip& clip, float offsetSeconds, bool loop, float gain, float pitch);
  void Update(unsigned voice, float gain, float pitch, bool loop);
  void Pause(unsigned voice);
  void Resume(unsigned voice);
  void Stop(unsigned voice);
  bool Playing(unsigned voice) const;

 private:
  AlDevice() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
