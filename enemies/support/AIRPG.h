#pragma once
// A kneeling rocket soldier. While the player is within reach and in sight it aims its
// launcher at him and fires a rocket every few seconds with a muzzle flash; whatever it
// sees, its body turns toward the player every frame.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "soldier/animation/AnimationBase.h"
#include "soldier/weapons/BulletEmitter.h"

class AIRPG : public engine::Component {
 public:
  static constexpr float kSightRange = 100.0f;

  void Start() override;
  void Update() override { AimdAtPlayer(); }

  bool IsInAttackDistance() const;
  // A sight ray toward the target that must first meet the player's body.
  bool IsFindPalyer() const;
  float GetDistance() const;
  bool IsInView() const;
  // The aiming and firing step, once a frame.
  void AimdAtPlayer();

  static void Reflect(engine::TypeInfo<AIRPG>& t);

  engine::Ref<AnimationBase> m_animation;
  engine::Ref<BulletEmitter> bulletEmitter;  // the launcher
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> EyeTransform;
  float attackDistance = 10.0f;  // reach, from FireRange
  float MaxZRotation = 45.0f;    // degrees of body turn per unit of dx / dz
  float MaxRadian = 1.0f;
  float deltaTime = 3.0f;  // seconds between rockets
  float time = 0.0f;
  engine::Ref<engine::Transform> FireRange;  // centre of the reach

 private:
  void Shoot();
  void TurnBody();
  bool reportedNoTarget_ = false;
};
