#pragma once
// The robot boss's weapons, on its animated body: the shots the timeline and the clip
// events ask for (cannon missiles, laser balls, missiles from the head, the laser ray),
// the jump's take-off, and dust with a camera shake when the body hits something.
#include <glm/glm.hpp>
#include <memory>

#include "enemies/boss/BossData.h"
#include "enemies/boss/EnemyBossUnitHandle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"

class EffectLaser;

class BossAnimationAction : public engine::Component {
 public:
  static constexpr const char* kBodyDustText = "BigDust!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!";

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // The cannon missiles of the next salvo count from the first again.
  void InitialMissile() { FlyTime = 0.0f; }
  // Clip event: one cannon missile, from the right cannon first, then alternating.
  void LaunchMissile();
  // Clip event: the take-off of the jump.
  void JumpUp();
  void OpenLaser();
  void OpenLaserEffect();
  void CloseLaser();
  void LounchThreeLaserBall();
  void LounchBigLaserBall();
  void LaunchLaserBalls();
  void LaunchDownSmallMissile();
  void LaunchDownBigMissile();
  void SetOrient(EnemyBossUnitHandle::Orient orient);
  // Marks a missile as the boss's: the boss's body and its other missiles do not set it off.
  void FiredByBoss(engine::GameObject& missile) const;

  static void Reflect(engine::TypeInfo<BossAnimationAction>& t);

  engine::Ref<engine::GameObject> BOSS;
  engine::Ref<engine::Transform> LeftCannonT;
  engine::Ref<engine::Transform> RightCannonT;
  engine::Ref<engine::Transform> EmitPosition;   // the three-ball burst
  engine::Ref<engine::Transform> EmitPosition2;  // the big laser ball
  engine::Ref<engine::Transform> EmitPosition3;  // volley balls and missiles from the head
  std::shared_ptr<engine::Prefab> PrefabMissile;
  glm::vec3 Velocity{0.0f};  // its y is the jump's take-off speed
  float FlyTime = 0.0f;      // cannon missiles fired since InitialMissile
  engine::Ref<engine::ParticleSystem> DustParticleSystem;
  engine::Ref<EffectLaser> Laser;
  bool traced = false;  // the next cannon missiles and laser balls home in
  engine::Ref<BossData> bossData;

 private:
  // The current sets; the defaults while the body has no BossData above it.
  BossData::MissileType Missiles();
  BossData::LaserBall Balls();
  // The position of an emitter; a missing one is reported and the shot left out.
  bool EmitterAt(const engine::Ref<engine::Transform>& emitter, const char* name, glm::vec3& position) const;
};
