#pragma once
// The drop zone of a troop helicopter: soldiers dropped from the helicopter's depth are
// pulled onto the play lane (the point's z) once they have fallen below the point.
#include <vector>

#include "enemies/ai/AIEnemy.h"
#include "enemies/aircraft/HelicopterContral.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class ArrivePoint : public engine::Component {
 public:
  static constexpr float kPullRate = 5.0f;  // share of the way per second

  void Update() override;

  static void Reflect(engine::TypeInfo<ArrivePoint>& t);

  std::vector<engine::Ref<AIEnemy>> enemys = std::vector<engine::Ref<AIEnemy>>(1);
  engine::Ref<HelicopterContral> helicopterContral;
};
