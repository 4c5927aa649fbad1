/*
 * Carries out movement, facing, clips and the weapon trigger from the requests held in the base
 * class. Update calls SetState, which branches on CurrentState, the state the body is in. Jumps,
 * dodges and recedes hold until their own exit condition; other states adopt the request at once
 * through RequestStep. The trigger and the horizontal speed follow in the same step. Requests
 * persist between frames, so leaving a held state means replacing the request too, or the next
 * step would enter it again.
 */
#include "enemies/robots/RobotContral.h"

#include <string>

#include "enemies/ai/LogText.h"
#include "enemies/robots/weapons/RobotWeaponBase.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

using State = ContralBase::STATE_CONTRAL;
using Orient = ContralBase::ORIENT;

void RobotContral::Start() {
  if (!animationPlayer) engine::Log::Warning("No AnimationPlayer!");
  Lower(AnimState::RUN_FORWARD);
  Upper(AnimState::IDLE_UP);
}

void RobotContral::Update() {
  if (engine::Rigidbody* rb = body()) {
    // The vertical speed is taken from the body before writing back, so gravity and falling
    // survive; only x and z are imposed from the stored velocity.
    m_velocity.y = rb->velocity().y;
    rb->SetVelocity(m_velocity);
  }
  SetState(StateContral(), PlayerOrient(), FireOrient());
}

engine::Rigidbody* RobotContral::body() const { return GetComponent<engine::Rigidbody>(); }

// Right is positive x. A speed of 5 gives 5 for RIGHT, -5 for LEFT and 0 for anything else,
// including the FIRE_ orientations.
float RobotContral::Toward(float speed, ORIENT orient) {
  if (orient == Orient::RIGHT) return speed;
  if (orient == Orient::LEFT) return -speed;
  return 0.0f;
}

// Gives movement only between the roll clip's two events, which set and clear DodgeMoveOnce.
float RobotContral::TowardFacing(float speed) const { return DodgeMoveOnce ? Toward(speed, GetOrient()) : 0.0f; }

void RobotContral::Lower(AnimState state) {
  if (animationPlayer) animationPlayer->SetStateDown(state);
}

void RobotContral::Upper(AnimState state) {
  if (animationPlayer) animationPlayer->SetStateUp(state);
}

RobotContral::AnimState RobotContral::LowerState() const {
  return animationPlayer ? animationPlayer->StateDown() : AnimState::NOANIMATION;
}

bool RobotContral::StandUp() {
  Lower(AnimState::IDLE_DOWN);
  // The state is read back because the animation may refuse: while the landing clip plays,
  // IDLE_DOWN is not taken and this stays false.
  return LowerState() == AnimState::IDLE_DOWN;
}

void RobotContral::SetState(STATE_CONTRAL stateContral, ORIENT PlayerOrt, ORIENT FireOrt) {
  // A skipped step changes no clip, facing or trigger, and the last velocity stays in force.
  if (skipFrame >= 1) {
    engine::Log::Info(std::to_string(skipFrame));
    --skipFrame;
    return;
  }
  float x = 0.0f;
  switch (CurrentState) {
    case State::JUMP:
    case State::SATJUMP:
      x = AirStep(stateContral, PlayerOrt, FireOrt);
      break;
    case State::DODGE:
      if (StandUp()) {
        // Both are set because the DODGE request is still standing; changing CurrentState alone
        // would start another roll on the next step.
        SetStateContral(State::IDLE);
        CurrentState = State::IDLE;
      } else {
        x = TowardFacing(Velocity.x);
      }
      break;
    case State::RECEDE:
      if (StandUp()) {
        SetStateContral(State::IDLE);
        CurrentState = State::IDLE;
      }
      // The knock-back speed also applies on the step that leaves RECEDE; the IDLE step after it
      // brings x to 0.
      x = RecedeSpeed;
      break;
    default:
      x = RequestStep(stateContral, PlayerOrt, FireOrt);
      // The argument is a copy, so a DITHERING step is recorded here although RequestStep has
      // already reset the request to NOTHING.
      CurrentState = stateContral;
      break;
  }
  WeaponStep();
  m_velocity.x = x;
  // The vertical speed is read from the body again, which keeps a jump impulse that AirStep has
  // just written.
  SetVelocity({m_velocity.x, velocity().y, m_velocity.z});
}

// Until the landing clip is over: the impulse once its delay has run, then the air move.
float RobotContral::AirStep(STATE_CONTRAL stateContral, ORIENT PlayerOrt, ORIENT FireOrt) {
  const AnimState lower = LowerState();
  if (lower == AnimState::JUMPDOWN || lower == AnimState::SATJUMPDOWN) {
    if (StandUp()) {
      CurrentState = State::IDLE;
      // The request became IDLE at touchdown; the body follows only now, and the next step is
      // skipped.
      skipFrame = 1;
    }
    return 0.0f;
  }
  // With JumpLastTime 0.5 and frames of 0.25 s, two steps count the delay and the third gives the
  // impulse. jumpTime then drops from 1 to 0, so later steps fall through to the air move.
  if (lastTime >= JumpLastTime && jumpTime >= 1) {
    SetVelocity({velocity().x, Velocity.y, m_velocity.z});
    m_velocity.y = Velocity.y;
    --jumpTime;
    return 0.0f;
  }
  if (lastTime < JumpLastTime) {
    lastTime += engine::Time::deltaTime();
    return 0.0f;
  }
  // Only a RUN request with a left or right orientation steers in the air. Otherwise the last x
  // stands, which the delay and impulse steps have set to 0.
  float x = m_velocity.x;
  if (stateContral == State::RUN && (PlayerOrt == Orient::RIGHT || PlayerOrt == Orient::LEFT))
    x = Toward(Velocity.x, PlayerOrt);
  SetOrient(FireOrt);
  return x;
}

float RobotContral::RequestStep(STATE_CONTRAL stateContral, ORIENT PlayerOrt, ORIENT FireOrt) {
  switch (stateContral) {
    case State::NOTHING:
      SetOrient(FireOrt);
      return 0.0f;
    case State::IDLE:
      SetOrient(FireOrient());
      Lower(AnimState::IDLE_DOWN);
      return 0.0f;
    case State::RUN: {
      // The clip depends on both orientations, the facing on the fire orientation and the speed on
      // the move orientation alone. With Velocity.x 4 and PlayerOrt LEFT, x is -4 whichever clip
      // plays.
      const bool same = IsSameOrient(PlayerOrt, FireOrt);
      Lower(same ? AnimState::RUN_FORWARD : AnimState::RUN_BACKWARD);
      SetOrient(FireOrient());
      return Toward(Velocity.x, PlayerOrt);
    }
    case State::JUMP:
      // The take-off keeps the speed of the frame before.
      SetOrient(FireOrt);
      Lower(AnimState::JUMPUP);
      engine::Log::Info("m_velocity.x  " + LogText(m_velocity.x));
      return m_velocity.x;
    case State::KNEE:
      SetOrient(FireOrt);
      Lower(AnimState::DOWNKNEE);
      return 0.0f;
    case State::DEAD1:
    case State::DEAD2:
      Upper(stateContral == State::DEAD1 ? AnimState::DEAD1 : AnimState::DEAD2);
      // WeaponStep reads the fire orientation afresh later in this same step, so the trigger is
      // released at once.
      SetFireOrient(Orient::NOTHING);
      SetPlayerOrient(Orient::NOTHING);
      return 0.0f;
    case State::DITHERING:
      // A one-shot: the body is DITHERING for this step only.
      Upper(AnimState::DITHERING);
      SetStateContral(State::NOTHING);
      return 0.0f;
    case State::SAT:
      Lower(AnimState::SAT);
      return 0.0f;
    case State::SATJUMP:
      Lower(AnimState::SATJUMP);
      return 0.0f;
    case State::DODGE:
      Lower(AnimState::DODGE);
      // The speed stays 0 until the clip's opening event has fired.
      return TowardFacing(Velocity.x);
    case State::KICK:
      Lower(AnimState::KICK);
      return 0.0f;
    case State::RECEDE:
      Lower(AnimState::RECEDE);
      // RecedeAnimation sets CurrentState itself and so bypasses this case; a plain RECEDE request
      // starts with no speed.
      return 0.0f;
    case State::READY:
      Lower(AnimState::READY);
      return 0.0f;
    default:  // DEAD3, DEAD4, HURT_IDLE and the knife states
      return 0.0f;
  }
}

void RobotContral::WeaponStep() {
  RobotWeaponBase* weapon = bulletEmitter.get();
  switch (FireOrient()) {
    case Orient::RELOAD:
      Upper(AnimState::RELOAD1);
      if (weapon) weapon->UnFire();
      break;
    case Orient::NOTHING:
      // The upper track is left alone here, unlike in the default case, so a DEAD1 or DEAD2 entry
      // set in this step is not replaced by IDLE_UP.
      if (weapon) weapon->UnFire();
      break;
    case Orient::FIRE_RIGHT:
    case Orient::FIRE_LEFT:
      // Called on every step while a fire orientation stands, with the lean of that moment.
      if (weapon) weapon->Fire(Lean());
      break;
    default:
      Upper(AnimState::IDLE_UP);
      if (weapon) weapon->UnFire();
      break;
  }
}

glm::vec3 RobotContral::velocity() const {
  engine::Rigidbody* rb = body();
  return rb ? rb->velocity() : glm::vec3(0.0f);
}

void RobotContral::SetVelocity(const glm::vec3& value) {
  if (engine::Rigidbody* rb = body()) rb->SetVelocity(value);
}

void RobotContral::SetVelocityX(float X) {
  // The stored value must change along with the body, or the next Update would write the old x
  // back.
  m_velocity.x = X;
  SetVelocity({X, velocity().y, m_velocity.z});
}

void RobotContral::SetVelocityY(float Y) {
  m_velocity.y = Y;
  SetVelocity({velocity().x, Y, m_velocity.z});
}

float RobotContral::Lean() const { return animationPlayer ? animationPlayer->lean : 0.0f; }
void RobotContral::SetLean(float value) {
  if (animationPlayer) animationPlayer->lean = value;
}
float RobotContral::LeanFire() const { return animationPlayer ? animationPlayer->leanFire : 0.0f; }
void RobotContral::SetLeanFire(float value) {
  if (animationPlayer) animationPlayer->leanFire = value;
}

void RobotContral::SetOrient(ORIENT orient) {
  // Other orientations, NOTHING among them, keep the current facing.
  if (orient == Orient::RIGHT || orient == Orient::FIRE_RIGHT)
    FaceYaw(kRightYaw);
  else if (orient == Orient::LEFT || orient == Orient::FIRE_LEFT)
    FaceYaw(kLeftYaw);
}

// The legs play the landing clip; the state step brings the body back to IDLE once it is
// over. The foot trigger also touches the ground when a robot is placed or woken, or walks
// into a step: only a body in the air lands, or the landing's IDLE request would stop a
// walking robot whose event does not ask again.
void RobotContral::JumpDownAnimation() {
  if (CurrentState != State::JUMP && CurrentState != State::SATJUMP) return;
  if (animationPlayer) animationPlayer->JumpDownAnimation();
  // CurrentState stays in its jump state on purpose, so AirStep holds the body until the landing
  // clip ends. Resetting the timer and the impulse count below readies the next jump.
  SetStateContral(State::IDLE);
  lastTime = 0.0f;
  jumpTime = MaxJumpTime;
}

void RobotContral::DodgeStop() {
  engine::Log::Info("DodgeStop");
  // Clearing only the body's speed would not last, since Update writes m_velocity to it every
  // frame.
  m_velocity.x = 0.0f;
  SetVelocity({0.0f, velocity().y, m_velocity.z});
  DodgeMoveOnce = false;
}

float RobotContral::DodgeMove() const { return TowardFacing(Velocity.x); }

void RobotContral::Explore() {
  if (bulletEmitter) bulletEmitter->SelfDestruct();
}

void RobotContral::Kick() {
  if (engine::Transform* kick = transform().Find("KickCollider")) kick->gameObject().SetActive(true);
}

void RobotContral::RecedeAnimation() {
  Lower(AnimState::RECEDE);
  SetStateContral(State::RECEDE);
  // Setting the body state directly makes the knock-back start without waiting for RequestStep,
  // even out of a jump or dodge.
  CurrentState = State::RECEDE;
  // The push goes against the facing: -40 when facing right, otherwise 40.
  RecedeSpeed = GetOrient() == Orient::RIGHT ? -kRecedeSpeed : kRecedeSpeed;
}

void RobotContral::JumpUpAnimation() { engine::Log::Info("JumpUp!"); }

float RobotContral::GetAnimationTime(AnimState state) const {
  return animationPlayer ? animationPlayer->GetAnimationTime(state) : 0.0f;
}

void RobotContral::Reflect(engine::TypeInfo<RobotContral>& t) {
  // The message names registered at the end must match the event names AnimationRobot attaches to
  // the roll clip, or the roll would never move the body.
  t.Base<ContralBase>()
      .Field("animationPlayer", &RobotContral::animationPlayer, "the robot model's animation")
      .Field("Velocity", &RobotContral::Velocity, "x run speed, y jump speed")
      .Field("m_velocity", &RobotContral::m_velocity, "velocity last written to the body")
      .Field("MainCamera", &RobotContral::MainCamera, "unused")
      .Field("JumpObject", &RobotContral::JumpObject, "unused")
      .Field("bulletEmitter", &RobotContral::bulletEmitter, "the robot's weapon")
      .Field("GUNObject", &RobotContral::GUNObject, "unused")
      .Field("Shield", &RobotContral::Shield, "unused")
      .Field("MaxJumpTime", &RobotContral::MaxJumpTime, "jump impulses per jump")
      .Field("jumpTime", &RobotContral::jumpTime, "impulses left in this jump")
      .Field("JumpLastTime", &RobotContral::JumpLastTime, "seconds from the jump request to the impulse")
      .Field("lastTime", &RobotContral::lastTime, "time counted toward JumpLastTime")
      .Field("skipFrame", &RobotContral::skipFrame, "coming state steps to skip")
      .Field("DodgeMoveOnce", &RobotContral::DodgeMoveOnce, "the roll moves the body")
      .Field("RecedeSpeed", &RobotContral::RecedeSpeed, "knock-back speed")
      .Message("BeginDodgeMove", &RobotContral::BeginDodgeMove)
      .Message("DodgeStop", &RobotContral::DodgeStop);
}
