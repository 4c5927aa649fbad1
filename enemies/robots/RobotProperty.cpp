/*
 * Refills the hit points on revival and switches the controller and its animation player back on;
 * without a controller the hit points and the layer are still restored.
 */
#include "enemies/robots/RobotProperty.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

// The lookup overwrites a reference set beforehand, so the controller has to sit on this same
// object.
void RobotProperty::Awake() { robotContral = GetComponent<RobotContral>(); }

void RobotProperty::Relive() {
  engine::Log::Info("Relive");
  CurrentHP = MaxHP;
  if (robotContral) {
    if (robotContral->animationPlayer) robotContral->animationPlayer->SetEnabled(true);
    robotContral->SetEnabled(true);
    robotContral->CurrentState = ContralBase::STATE_CONTRAL::RUN;
  }
  gameObject().SetLayer(engine::LayerMask::NameToLayer("Robotbody"));
}

void RobotProperty::Reflect(engine::TypeInfo<RobotProperty>& t) {
  t.Base<PropertyBase>().Field("robotContral", &RobotProperty::robotContral, "the controller on the same object");
}
