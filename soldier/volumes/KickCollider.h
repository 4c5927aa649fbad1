#pragma once
// The kick volume of a body: live for five frames after each switch-on, it knocks back
// every soldier it touches.
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/controller/PlayerContral.h"

class KickCollider : public engine::Component {
 public:
  void OnEnable() override { KickFrame = 5; }
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override { Kick(other); }
  void Kick(engine::Collider& other);

  static void Reflect(engine::TypeInfo<KickCollider>& t);

  engine::Ref<PlayerContral> playerContral;  // the last soldier touched
  int KickFrame = 0;
};
