#pragma once
// The player's aim assist: while he fires to the right, the upper body bends toward the
// first enemy ahead inside the zone.
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "soldier/controller/PlayerContral.h"

class AutoAim : public engine::Component {
 public:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void LateUpdate() override;

  static void Reflect(engine::TypeInfo<AutoAim>& t);

  std::vector<engine::Ref<engine::Transform>> enemyTransformList;
  engine::Ref<PlayerContral> playerContral;
};
