#pragma once
// A per-sample rule the audio manager asks before any source of its samples starts.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class IVAudioRule : public engine::Component {
 public:
  // `go` is the event's object, `over_time` the real time at which its clip will have ended.
  virtual bool Try(const std::string& sample_name, engine::GameObject* go, float over_time) = 0;
  // Told when the manager stops the source of `go`.
  virtual void Stop(engine::GameObject* go) = 0;
};
