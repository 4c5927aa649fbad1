#pragma once
// The feet volume of a soldier: every contact it makes lands the body.
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/controller/PlayerContral.h"

class JumpCollider : public engine::Component {
 public:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  static void Reflect(engine::TypeInfo<JumpCollider>& t);

  engine::Ref<PlayerContral> playerContral;
};
