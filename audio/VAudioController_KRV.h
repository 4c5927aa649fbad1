#pragma once
// The game's controller: like VAudioController, but its events live under the object of
// the scene's audio listener (`Owner`), so a sound outlives the object that asked for it.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class VAudioController_KRV : public engine::Component {
 public:
  using OnAudioEventPlay = std::function<void(std::string& name)>;

  bool useAuidoEvent = true;
  engine::Ref<engine::GameObject> Owner;
  OnAudioEventPlay onAudioEventPlay;

  void Start() override;
  void PlayAudio(std::string objName);
  void StopAudio(std::string audioName);
  void SetAudioEventPlayDelegate(OnAudioEventPlay onAudioEventDelegate) {
    onAudioEventPlay = std::move(onAudioEventDelegate);
  }
  void PreLoad() {}

  static void Reflect(engine::TypeInfo<VAudioController_KRV>& t) {
    t.Field("useAuidoEvent", &VAudioController_KRV::useAuidoEvent, "false ignores every play")
        .Field("Owner", &VAudioController_KRV::Owner, "holder of the event instances; the listener's object")
        .Message("PlayAudio", &VAudioController_KRV::PlayAudio)
        .Message("StopAudio", &VAudioController_KRV::StopAudio);
  }

 private:
  // The listener's object; when the scene has no listener the audio manager provides one.
  engine::GameObject* EnsureOwner();
};
