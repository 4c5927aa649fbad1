#pragma once
// The ears of the scene; its volume scales every source.
#include "engine/scene/Registry.h"

namespace engine {

class AudioListener : public Component {
 public:
  // Master volume 0..1 of the world's audio, whatever listener object exists.
  static float volume();
  static void SetVolume(float v);
  // Pauses every source of the world (and their clocks).
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace engine
