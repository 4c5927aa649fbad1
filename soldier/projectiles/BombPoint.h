#pragma once
// The blast of a bomb: its sphere trigger hurts what it touches, then the bomb is gone.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class BombPoint : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeInfo<BombPoint>& t);

  int lifetime = 1;
  float hurtHp = 10.0f;
};
