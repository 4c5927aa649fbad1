#pragma once
// Finding and adding the scene's audio listener, the seam to the engine's listener
// component (registered under the type name "AudioListener").
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class AudioListenerPort {
 public:
  // The first listener of an active object in the loaded scenes, or null.
  static engine::Component* Find();
  // Adds a listener to the object; null (and an error logged) when the device has none.
  static engine::Component* AddTo(engine::GameObject& go);
};
