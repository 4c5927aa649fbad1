#pragma once
// Sets up the sprite camera of its own object for layer 0 before the first frame.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class newCamera : public engine::Component {
 public:
  void Start() override;

  static void Reflect(engine::TypeInfo<newCamera>& /*t*/) {}
};
