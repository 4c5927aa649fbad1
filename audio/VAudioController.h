#pragma once
// Plays sound events by name under its own object: the events live in the child "Audio",
// loaded from "SoundEvent/" + name on first use and reused afterwards.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class VAudioController : public engine::Component {
 public:
  // May replace the event name before it is played.
  using OnAudioEventPlay = std::function<void(std::string& name)>;

  bool useAuidoEvent = true;
  OnAudioEventPlay onAudioEventPlay;

  void PlayAudio(std::string objName);
  void StopAudio(std::string audioName);
  void SetAudioEventPlayDelegate(OnAudioEventPlay onAudioEventDelegate) {
    onAudioEventPlay = std::move(onAudioEventDelegate);
  }
  void PreLoad() {}

  static void Reflect(engine::TypeInfo<VAudioController>& t) {
    t.Field("useAuidoEvent", &VAudioController::useAuidoEvent, "false ignores every play")
        .Message("PlayAudio", &VAudioController::PlayAudio)
        .Message("StopAudio", &VAudioController::StopAudio);
  }
};
