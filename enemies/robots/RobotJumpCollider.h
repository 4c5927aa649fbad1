#pragma once
// The foot trigger of a robot: every contact it makes lands the robot.
#include "enemies/robots/RobotContral.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class RobotJumpCollider : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeInfo<RobotJumpCollider>& t);

  engine::Ref<RobotContral> robotContral;  // set on the template
};
