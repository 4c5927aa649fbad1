#pragma once
// Base of every robot weapon: a fire period and ammunition gate, damage bounds and a
// bullet speed. The level code overwrites the period, the bounds and the speed from the
// enemy tables when it places a robot.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class RobotWeaponBase : public engine::Component {
 public:
  void Update() override;

  // One shot aimed by the lean (-1 down, 0 level, 1 up) when the gate allows it; true
  // when a shot was made. The base makes no shot: it only passes the gate.
  virtual bool Fire(float in_lean);
  virtual void UnFire() {}
  // The last shot of a robot that blows itself up. Every weapon fires once as usual; the
  // blast weapon always goes off, whatever its gate says.
  virtual bool SelfDestruct() { return Fire(0.0f); }

  static void Reflect(engine::TypeInfo<RobotWeaponBase>& t);

  float circle = 0.33333f;  // seconds between shots
  float time = 0.0f;        // seconds since the last shot
  int currentAmmo = 1000;
  int maxAmmo = 1000;
  int DamageUp = 10;
  int DamageDown = 20;
  float BulletSpeed = 10.0f;
  float lean = 0.0f;  // the aim of the last Fire

 protected:
  // Stores the lean and passes more than one period after the last shot with ammunition
  // left, taking a round; a period that is not above 0 cannot time shots: it is reported
  // once and nothing passes.
  bool Gate(float in_lean);

 private:
  bool reportedPeriod_ = false;
};
