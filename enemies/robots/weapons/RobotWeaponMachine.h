#pragma once
// The twin rocket pod: a rocket from each tube; the aim turns the tubes' holders.
#include "enemies/robots/weapons/RobotWeaponTwin.h"

class RobotWeaponMachine : public RobotWeaponTwin {
 public:
  static void Reflect(engine::TypeInfo<RobotWeaponMachine>& t) { t.template Base<RobotWeaponTwin>(); }

 protected:
  void Aim() override;
  void Shoot(engine::Transform& muzzle) override;
};
