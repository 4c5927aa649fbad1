#pragma once
// The hit points of a robot, and its revival: back on its feet, running, on the robot
// body layer.
#include "enemies/robots/RobotContral.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/core/PropertyBase.h"

class RobotProperty : public PropertyBase {
 public:
  void Awake() override;
  void Relive() override;

  static void Reflect(engine::TypeInfo<RobotProperty>& t);

  engine::Ref<RobotContral> robotContral;  // the controller on the same object
};
