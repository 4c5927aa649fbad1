/*
 * Passes a trigger entry on to the controller as a landing, whichever collider was touched, and
 * ignores it while no controller is set.
 */
#include "enemies/robots/RobotJumpCollider.h"

void RobotJumpCollider::OnTriggerEnter(engine::Collider& /*other*/) {
  if (robotContral) robotContral->JumpDownAnimation();
}

void RobotJumpCollider::Reflect(engine::TypeInfo<RobotJumpCollider>& t) {
  t.Field("robotContral", &RobotJumpCollider::robotContral, "the robot's controller");
}
