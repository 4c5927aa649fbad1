#pragma once
// The splash screen: after half a second of frame time it goes to "Loading" with the run
// scene "dash1" in the next-scene slot.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class UIStudio : public engine::Component {
 public:
  static constexpr float kShowTime = 0.5f;  // seconds of scaled frame time before the change

  float time = 0.0f;         // frame time since the splash started
  bool changeSence = false;  // the change has been requested

  void Update() override;

  static void Reflect(engine::TypeInfo<UIStudio>& t) {
    t.Field("time", &UIStudio::time, "seconds of frame time since the splash started")
        .Field("changeSence", &UIStudio::changeSence, "the scene change has been requested");
  }
};
