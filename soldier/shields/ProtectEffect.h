#pragma once
// Logs the names of what touches its object.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ProtectEffect : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  static void Reflect(engine::TypeInfo<ProtectEffect>& /*t*/) {}
};
