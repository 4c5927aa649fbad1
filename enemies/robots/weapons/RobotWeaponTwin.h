#pragma once
// A pair of guns on two aimed mounts: each shot plays the recoil clip "Fire" of the
// weapon's own animation (it moves only the two mounts), shows the muzzle effects and
// shoots once from each muzzle. The guns follow the aim every frame.
#include "enemies/robots/weapons/RobotWeaponBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

class RobotWeaponTwin : public RobotWeaponBase {
 public:
  void Start() override;
  void Update() override;
  bool Fire(float in_lean) override;

  static void Reflect(engine::TypeInfo<RobotWeaponTwin>& t);

  engine::Ref<engine::Transform> EmmitLeft, EmmitRight;    // the muzzles
  engine::Ref<engine::Transform> MixingLeft, MixingRight;  // the aimed mounts
  engine::Ref<engine::GameObject> Effect1, Effect2;        // muzzle effects

 protected:
  // Turns the mounts to the current lean.
  virtual void Aim() = 0;
  // Sounds the volley, before its shots.
  virtual void Sound() {}
  // One shot from a muzzle, along its forward direction.
  virtual void Shoot(engine::Transform& muzzle) = 0;
};
