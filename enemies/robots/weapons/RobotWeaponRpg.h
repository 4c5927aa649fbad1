#pragma once
// The twin gun: a bullet from each barrel; the aim turns the barrels' mounts.
#include "enemies/robots/weapons/RobotWeaponTwin.h"

class RobotWeaponRpg : public RobotWeaponTwin {
 public:
  static void Reflect(engine::TypeInfo<RobotWeaponRpg>& t) { t.template Base<RobotWeaponTwin>(); }

 protected:
  void Aim() override;
  void Sound() override;
  void Shoot(engine::Transform& muzzle) override;
};
