#pragma once
// OpenAL Soft playback: one voice (AL source) per playing sound, clip buffers uploaded on
// first use. The engine keeps the play clock itself; the device only makes the sound.
// OpenAL may finish a sound sooner than the engine's clock says (after a long frame the
// clock only advances by the frame cap), and its voice is then handed to the next sound:
// every voice handle names one playing of one sound, and calls with a handle whose voice
// has been handed on do nothing.
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

class AlDevice {
 public:
  // A playing of a sound on the device; 0 is none.
  using Voice = uint64_t;

  // The OpenAL device of that name, or the default one. Null when it cannot be opened: a
  // machine without sound plays silently (said once per process, as a warning).
  static std::unique_ptr<AlDevice> Open(const char* deviceName = nullptr);
  ~AlDevice();
  AlDevice(const AlDevice&) = delete;
  AlDevice& operator=(const AlDevice&) = delete;

  // 0 when no voice is free.
  Voice Play(const AudioClip& clip, float offsetSeconds, bool loop, float gain, float pitch);
  void Update(Voice voice, float gain, float pitch, bool loop);
  void Pause(Voice voice);
  void Resume(Voice voice);
  void Stop(Voice voice);
  bool Playing(Voice voice) const;

 private:
  AlDevice() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
