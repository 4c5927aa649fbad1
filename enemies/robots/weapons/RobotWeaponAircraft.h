#pragma once
// A rocket launcher that turns on the player before each shot.
#include "enemies/robots/weapons/RobotWeaponBase.h"

class RobotWeaponAircraft : public RobotWeaponBase {
 public:
  bool Fire(float in_lean) override;

  static void Reflect(engine::TypeInfo<RobotWeaponAircraft>& t) { t.template Base<RobotWeaponBase>(); }
};
