#pragma once
// The blast of a robot that blows itself up: area damage to the player around it.
#include "enemies/robots/weapons/RobotWeaponBase.h"

class RobotWeaponExplore : public RobotWeaponBase {
 public:
  // Held to the fire period like every robot weapon: a robot whose fire orientation says
  // fire would otherwise blast the player every frame.
  bool Fire(float in_lean) override;
  // The self-destruct blast goes off whatever the period and the ammunition say.
  bool SelfDestruct() override;

  static void Reflect(engine::TypeInfo<RobotWeaponExplore>& t);

  int Range = 3;  // blast radius

 private:
  void Blast();
};
