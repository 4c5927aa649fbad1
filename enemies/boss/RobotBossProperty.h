#pragma once
// The robot boss's hit points. As they fall, damage lights come on below 40 % and smoke
// below 20 %; each enabling switches every effect group off again a moment later.
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "soldier/core/PropertyBase.h"

class RobotBossProperty : public PropertyBase {
 public:
  void OnEnable() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<RobotBossProperty>& t);

  std::vector<engine::Ref<engine::GameObject>> Particals;       // switched off 0.25 s after each enabling
  std::vector<engine::Ref<engine::GameObject>> ParticalsLight;  // on below 40 % of the hit points
  std::vector<engine::Ref<engine::GameObject>> ParticalsSmoke;  // on below 20 %
  engine::Ref<engine::BoxCollider> boxCollider;                 // hit box; while on, a dead boss lights nothing

 private:
  engine::Routine CloseEffects();
};
