#pragma once
// The controller of every soldier (player, infantry, partner, preview models). Input or AI
// only write requests into the base; once per frame this turns them into the body state,
// the two animation tracks, the horizontal velocity, the facing and the gun's firing.
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/animation/AnimationPlayer.h"
#include "soldier/core/ContralBase.h"
#include "soldier/weapons/BulletEmitter.h"
#include "soldier/weapons/GunSystem.h"

class PlayerContral : public ContralBase {
 public:
  void Start() override;
  void Update() override;

  // The per-frame step; only Update calls it.
  void SetState(STATE_CONTRAL stateContral, ORIENT PlayerOrt, ORIENT FireOrt);

  GunSystem::PLAYERGUN CurrnetGun() const { return _currnetGun; }
  void SetCurrnetGun(GunSystem::PLAYERGUN gun);

  float Lean() const;
  void SetLean(float value);
  float LeanFire() const;
  void SetLeanFire(float value);
  float MoveSpeedRate() const { return m_moveSpeedRate; }
  void SetMoveSpeedRate(float rate);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& value);
  void SetVelocityX(float X);
  void SetVelocityY(float Y);

  void SetOrient(ORIENT orient);
  ORIENT GetOrient() const;

  void JumpDownAnimation();
  void JumpUpAnimation() {}
  void RecedeAnimation();
  void HurtAnimation();

  // Clip events relayed from the model.
  void BeginJumpUp();
  void BeginDodgeMove();
  void DodgeStop();
  void Knife();

  void Kick();
  bool JumpRay() const;
  float JumpUp(STATE_CONTRAL jumpState, ORIENT PlayerOrt) const;
  float DodgeMove() const;

  static void Reflect(engine::TypeInfo<PlayerContral>& t);

  GunSystem::PLAYERGUN _currnetGun = GunSystem::PLAYERGUN::GUN1;
  engine::Ref<AnimationPlayer> animationPlayer;
  glm::vec3 Velocity{0.0f};
  glm::vec3 DodgeVelocity{0.0f};
  glm::vec3 m_velocity{0.0f};
  float Vigour = 100.0f;
  float JumpVigour = 50.0f;
  float DodgeVigour = 50.0f;
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<engine::GameObject> JumpObject;
  engine::Ref<BulletEmitter> bulletEmitter;
  std::vector<engine::Ref<engine::GameObject>> GUNObject;
  engine::Ref<engine::GameObject> Shield;
  float LeftOrient = 270.0f;
  float RightOrient = 90.0f;
  float MaxJumpTime = 0.0f;
  float jumpTime = 0.0f;
  float m_moveSpeedRate = 1.0f;
  int proLayer = 0;
  int skipFrame = 0;
  bool DodgeMoveOnce = false;
  bool JumpUpOnce = false;
  float RecedeSpeed = 0.0f;

 private:
  using AnimState = AnimationBase::AnimationState;
  static float Toward(float speed, ORIENT orient);
  float TowardFacing(float speed) const;
  void Lower(AnimState state);
  void Upper(AnimState state);
  AnimState LowerState() const;
  void TakeOff();
  engine::Rigidbody* body() const;
};
