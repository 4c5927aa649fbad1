#pragma once
// A laser arm: each shot is one damage ray, and the beam it shows is drawn for a while
// afterwards, stopped at the player.
#include "enemies/robots/weapons/RobotWeaponBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

class RobotWeaponLaser : public RobotWeaponBase {
 public:
  static constexpr float kBeamReach = 10.0f;  // how far the drawn beam looks for the player
  static constexpr float kBeamMiss = 100.0f;  // length of a beam that finds nothing

  void OnEnable() override;
  void Update() override;
  bool Fire(float in_lean) override;

  static void Reflect(engine::TypeInfo<RobotWeaponLaser>& t);

  engine::Ref<engine::Transform> Emmit;   // beam origin; the beam runs along its x axis
  engine::Ref<engine::Transform> Mixing;  // the aimed bone
  engine::Ref<engine::GameObject> LaserLine;
  engine::Ref<engine::GameObject> Particle;
  engine::Ref<engine::GameObject> hitPoint;
  bool Open = false;
  float LiveTime = 2.0f;
  float CurrentTime = 0.0f;

 private:
  void Show(bool shown);
  void DrawBeam();
};
