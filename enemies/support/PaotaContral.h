#pragma once
// A gun turret standing in the scenery at another depth than the play lane. While the
// player is roughly in front of it, it turns its gun on the player's eye and fires bursts:
// it waits, fires a few counted shots as fast as its gun allows, and starts over; its body
// tilts toward the player.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "soldier/weapons/BulletEmitter.h"

class PaotaContral : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // The player is in view when |dz / dx| exceeds MaxRadian; straight in front (dx 0) too.
  bool IsInView() const;

  static void Reflect(engine::TypeInfo<PaotaContral>& t);

  float MaxRadian = 1.0f;
  engine::Ref<engine::GameObject> m_player;
  engine::Ref<BulletEmitter> bulletEmitter;
  float MaxZRotation = 45.0f;  // degrees of tilt per unit of dx / dz
  float deltaTime = 3.0f;      // seconds between bursts
  float time = 0.0f;
  float deltaTBullet = 3.0f;  // shots per burst
  float bullet = 0.0f;        // shots of this burst
  engine::Ref<engine::Transform> TargetPoint;

 private:
  bool HoldsFire() const;
  bool reportedNoTarget_ = false;
};
