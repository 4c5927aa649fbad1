#pragma once
// The body controller of a walking robot. The robot AI writes the same requests a soldier
// takes (requested state, move and fire orientation); once per frame this turns them into
// the body state, a lower-body clip, a facing, a horizontal speed and a trigger of the
// robot's weapon. A jump is one vertical impulse, ended by the foot trigger's landing.
#include <glm/glm.hpp>
#include <vector>

#include "enemies/robots/AnimationRobot.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/core/ContralBase.h"

class RobotWeaponBase;

class RobotContral : public ContralBase {
 public:
  using AnimState = AnimationBase::AnimationState;

  static constexpr float kRecedeSpeed = 40.0f;

  void Start() override;
  void Update() override;

  // The per-frame state step; only Update calls it.
  void SetState(STATE_CONTRAL stateContral, ORIENT PlayerOrt, ORIENT FireOrt);

  // The rigid body's velocity; zero, and no effect, without a rigid body.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& value);
  // Sets the horizontal speed now, keeping the body's vertical speed.
  void SetVelocityX(float X);
  void SetVelocityY(float Y);

  float Lean() const;
  void SetLean(float value);
  float LeanFire() const;
  void SetLeanFire(float value);

  void SetOrient(ORIENT orient);
  ORIENT GetOrient() const { return FacingOrient(); }

  // The landing; the foot trigger calls it on any contact.
  void JumpDownAnimation();
  // Clip events of the roll clip.
  void BeginDodgeMove() { DodgeMoveOnce = true; }
  void DodgeStop();
  float DodgeMove() const;
  // The robot blows itself up: its weapon's last shot (the blast weapon's area damage).
  void Explore();
  void Kick();
  void RecedeAnimation();
  void JumpUpAnimation();
  float GetAnimationTime(AnimState state) const;

  static void Reflect(engine::TypeInfo<RobotContral>& t);

  engine::Ref<AnimationRobot> animationPlayer;
  glm::vec3 Velocity{0.0f};  // x run speed, y jump speed
  glm::vec3 m_velocity{0.0f};
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<engine::GameObject> JumpObject;
  engine::Ref<RobotWeaponBase> bulletEmitter;
  std::vector<engine::Ref<engine::GameObject>> GUNObject;
  engine::Ref<engine::GameObject> Shield;
  int MaxJumpTime = 1;
  int jumpTime = 1;
  float JumpLastTime = 0.0f;
  float lastTime = 0.0f;
  int skipFrame = 0;
  bool DodgeMoveOnce = false;
  float RecedeSpeed = kRecedeSpeed;

 private:
  static float Toward(float speed, ORIENT orient);
  float TowardFacing(float speed) const;
  void Lower(AnimState state);
  void Upper(AnimState state);
  AnimState LowerState() const;
  // Requests the standing clip and reports whether the legs took it.
  bool StandUp();
  float AirStep(STATE_CONTRAL stateContral, ORIENT PlayerOrt, ORIENT FireOrt);
  float RequestStep(STATE_CONTRAL stateContral, ORIENT PlayerOrt, ORIENT FireOrt);
  void WeaponStep();
  engine::Rigidbody* body() const;
};
