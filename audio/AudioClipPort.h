#pragma once
// The one thing the audio-event layer needs to know about a clip: how long it plays at
// normal pitch. The engine's audio device supplies the clips behind this seam.
class AudioClipPort {
 public:
  virtual ~AudioClipPort() = default;
  // Seconds at pitch 1.
  virtual float length() const = 0;
};
