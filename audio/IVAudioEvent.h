#pragma once
// A sound event: the one event component on a sound-event object, started by name through
// a controller and played through the audio manager.
#include "engine/scene/Component.h"

class IVAudioEvent : public engine::Component {
 public:
  virtual void Trigger() = 0;
  virtual void Stop() = 0;
  virtual bool isPlaying() const = 0;
  virtual bool isLoop() const = 0;
};
