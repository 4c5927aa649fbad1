#pragma once
// A kill zone: whatever hurtable body touches it dies; the camera stops following a player
// who dies in it, so he falls out of view.
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Registry.h"

class FallTodead : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeInfo<FallTodead>& t);

  float hurtHP = 10000.0f;
};
