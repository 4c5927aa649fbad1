/*
 * Turns the requested body state and the move and fire sides into animation poses, facing, shots
 * and a rigidbody velocity, once per update. SetState compares the request with CurrentState, the
 * state the body is really in: jumps, rolls and knock-backs hold the body until the lower
 * animation accepts idle, while other states take the next request at once. Methods such as
 * JumpDownAnimation and RecedeAnimation break into this by writing both the request and
 * CurrentState. Horizontal speed is set afresh on each step that is not skipped, but vertical
 * speed belongs to the rigidbody.
 */
#include "soldier/controller/PlayerContral.h"

#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "soldier/weapons/ActiveTree.h"

using State = ContralBase::STATE_CONTRAL;
using Orient = ContralBase::ORIENT;

void PlayerContral::Start() {
  if (!animationPlayer) {
    engine::Log::Warning("No AnimationPlayer!");
  } else {
    Lower(AnimState::IDLE_DOWN);
    Upper(AnimState::IDLE_UP);
  }
  SetPlayerOrient(Orient::LEFT);
  SetFireOrient(Orient::RIGHT);
  jumpTime = MaxJumpTime;
  // Starting from GUN2 makes the switch below hide GUN2's model and show GUN1's.
  _currnetGun = GunSystem::PLAYERGUN::GUN2;
  SetCurrnetGun(GunSystem::PLAYERGUN::GUN1);
  proLayer = gameObject().layer();
}

void PlayerContral::Update() { SetState(StateContral(), PlayerOrient(), FireOrient()); }

engine::Rigidbody* PlayerContral::body() const { return GetComponent<engine::Rigidbody>(); }

// Gives a speed its sign along x: 5 becomes 5 for RIGHT and -5 for LEFT. Any other value,
// FIRE_LEFT and FIRE_RIGHT included, gives 0.
float PlayerContral::Toward(float speed, ORIENT orient) {
  if (orient == Orient::RIGHT) return speed;
  if (orient == Orient::LEFT) return -speed;
  return 0.0f;
}

// A roll moves only while DodgeMoveOnce is set, from BeginDodgeMove to DodgeStop, so the pose can
// start before the body does.
float PlayerContral::TowardFacing(float speed) const { return DodgeMoveOnce ? Toward(speed, GetOrient()) : 0.0f; }

void PlayerContral::Lower(AnimState state) {
  if (animationPlayer) animationPlayer->SetStateDown(state);
}

void PlayerContral::Upper(AnimState state) {
  if (animationPlayer) animationPlayer->SetStateUp(state);
}

PlayerContral::AnimState PlayerContral::LowerState() const {
  return animationPlayer ? animationPlayer->StateDown() : AnimState::NOANIMATION;
}

// Writes straight to the body, because SetState reads y back from it at the end of the step; a
// value left only in m_velocity.y would be lost.
void PlayerContral::TakeOff() {
  m_velocity.y = Velocity.y;
  if (engine::Rigidbody* rb = body()) rb->SetVelocity({rb->velocity().x, Velocity.y, m_velocity.z});
}

void PlayerContral::SetState(STATE_CONTRAL stateContral, ORIENT PlayerOrt, ORIENT FireOrt) {
  // A skipped step leaves everything alone, firing included, and the body keeps its velocity.
  if (skipFrame > 0) {
    --skipFrame;
    return;
  }
  float x = 0.0f;
  switch (CurrentState) {
    case State::JUMP:
    case State::SATJUMP: {
      const AnimState lower = LowerState();
      // In a landing pose the body asks for idle on every step and reads the pose back, since the
      // request may not be taken yet. Until then x stays 0.
      if (lower == AnimState::JUMPDOWN || lower == AnimState::SATJUMPDOWN) {
        Lower(AnimState::IDLE_DOWN);
        if (LowerState() == AnimState::IDLE_DOWN) {
          CurrentState = State::IDLE;
          skipFrame = 1;
        }
      } else {
        // Holding the jump renews the take-off speed while time is left. With MaxJumpTime 0.25 and
        // steps of 0.1 s, three more steps renew it (0.25, 0.15, 0.05) and the fourth does not.
        // The time runs down even when the jump is not held.
        if (stateContral == State::JUMP && jumpTime > 0.0f) TakeOff();
        jumpTime -= engine::Time::deltaTime();
        x = Toward(Velocity.x, PlayerOrt);
        SetOrient(FireOrt);
      }
      break;
    }
    case State::DODGE:
      Lower(AnimState::IDLE_DOWN);
      if (LowerState() == AnimState::IDLE_DOWN) {
        // Clears the request too, otherwise a DODGE still standing would start another roll on the
        // next step.
        SetStateContral(State::IDLE);
        CurrentState = State::IDLE;
      } else {
        x = TowardFacing(DodgeVelocity.x);
      }
      break;
    case State::RECEDE:
    case State::HURT_IDLE:
      Lower(AnimState::IDLE_DOWN);
      if (LowerState() == AnimState::IDLE_DOWN) {
        SetStateContral(State::IDLE);
        CurrentState = State::IDLE;
      }
      x = RecedeSpeed;
      break;
    default: {
      switch (stateContral) {
        case State::NOTHING:
          SetOrient(FireOrt);
          break;
        case State::IDLE:
          SetOrient(FireOrient());
          Lower(AnimState::IDLE_DOWN);
          break;
        case State::RUN: {
          // Moving against the fire side is slower: with Velocity.x 10, a move to the LEFT and
          // IsSameOrient false, x is -7.
          const bool forward = IsSameOrient(PlayerOrt, FireOrt);
          Lower(forward ? AnimState::RUN_FORWARD : AnimState::RUN_BACKWARD);
          SetOrient(FireOrient());
          x = (forward ? 1.0f : 0.7f) * Toward(Velocity.x, PlayerOrt);
          break;
        }
        // x stays 0 on this first step; steering in the air begins with the JUMP case above on the
        // next one.
        case State::JUMP:
          SetOrient(FireOrt);
          Lower(AnimState::JUMPMIDUP);
          TakeOff();
          jumpTime = MaxJumpTime;
          break;
        case State::KNEE:
          SetOrient(FireOrt);
          Lower(AnimState::DOWNKNEE);
          break;
        case State::DEAD1:
        case State::DEAD2:
        case State::DEAD3:
          Upper(stateContral == State::DEAD1   ? AnimState::DEAD1
                : stateContral == State::DEAD2 ? AnimState::DEAD2
                                               : AnimState::DEAD3);
          // With the fire side at NOTHING the switch below only stops the gun, so the death pose
          // is not replaced by IDLE_UP.
          SetFireOrient(Orient::NOTHING);
          SetPlayerOrient(Orient::NOTHING);
          break;
        case State::DITHERING:
          Upper(AnimState::DITHERING);
          SetStateContral(State::NOTHING);  // a one-shot: the body is DITHERING for this step only
          break;
        case State::SAT:
          Lower(AnimState::SAT);
          break;
        case State::SATJUMP:
          Lower(AnimState::SATJUMP);
          break;
        case State::DODGE:
          // With Vigour 30 and a cost of 20 the first roll leaves 10 and a second gets neither
          // pose nor speed. CurrentState still becomes DODGE then, and the DODGE case returns it
          // to idle once that pose is accepted.
          if (Vigour >= DodgeVigour) {
            x = TowardFacing(DodgeVelocity.x);
            Lower(AnimState::DODGE);
            Vigour -= DodgeVigour;
          }
          break;
        case State::KICK:
          Lower(AnimState::KICK);
          break;
        case State::RECEDE:
          Lower(AnimState::RECEDE);
          break;
        case State::HURT_IDLE:
          Lower(AnimState::HURT_IDLE);
          break;
        default:  // DEAD4, the knife states and READY
          break;
      }
      // Entering JUMP, SATJUMP, DODGE, RECEDE or HURT_IDLE here hands the following steps to the
      // cases above, which ignore most requests until the pose ends.
      CurrentState = stateContral;
      break;
    }
  }

  // Reads the fire side again instead of using FireOrt, because a death branch may just have
  // changed it.
  switch (FireOrient()) {
    case Orient::RELOAD:
      // Without an emitter the reload request stays pending for later steps.
      if (bulletEmitter) {
        Upper(AnimState::RELOAD1);
        bulletEmitter->UnFire();
        _fireOrient = Orient::MIDDLE;  // past the reload lock: the reload is being served
      }
      break;
    case Orient::NOTHING:
      if (bulletEmitter) bulletEmitter->UnFire();
      break;
    case Orient::FIRE_RIGHT:
    case Orient::FIRE_LEFT:
      // Fire() comes last, so no shot is tried while the animation forbids it, and the pose plays
      // only when a shot went off.
      if (bulletEmitter && animationPlayer && animationPlayer->IsNoFireFreeze() && bulletEmitter->Fire())
        Upper(AnimState::FIRE);
      break;
    case Orient::KNIFE:
      Upper(AnimState::KNIFE3);
      break;
    default:
      Upper(AnimState::IDLE_UP);
      if (bulletEmitter) bulletEmitter->UnFire();
      break;
  }

  // The rate scales rolls and knock-backs as well as runs: x -7 at rate 0.5 gives -3.5. y is taken
  // from the body first, which keeps gravity and any take-off of this step.
  m_velocity.x = x * m_moveSpeedRate;
  if (engine::Rigidbody* rb = body()) {
    m_velocity.y = rb->velocity().y;
    rb->SetVelocity(m_velocity);
  }
}

void PlayerContral::SetCurrnetGun(GunSystem::PLAYERGUN gun) {
  if (animationPlayer) animationPlayer->SetGunAinmation(gun);
  // With fewer than two models none is shown or hidden; only the animation and the slot change.
  if (GUNObject.size() > 1) {
    const auto oldIndex = static_cast<size_t>(_currnetGun);
    const auto newIndex = static_cast<size_t>(gun);
    // The old model is hidden before the new one is shown, so choosing the same gun again leaves
    // it visible.
    if (oldIndex < GUNObject.size() && GUNObject[oldIndex]) SetActiveRecursively(*GUNObject[oldIndex], false);
    if (newIndex < GUNObject.size() && GUNObject[newIndex]) {
      SetActiveRecursively(*GUNObject[newIndex], true);
      bulletEmitter = GUNObject[newIndex]->GetComponentInChildren<BulletEmitter>();
    }
    if (Shield) SetActiveRecursively(*Shield, gun == GunSystem::PLAYERGUN::GUN3);
  }
  _currnetGun = gun;
}

float PlayerContral::Lean() const { return animationPlayer ? animationPlayer->lean : 0.0f; }
void PlayerContral::SetLean(float value) {
  if (animationPlayer) animationPlayer->lean = value;
}
float PlayerContral::LeanFire() const { return animationPlayer ? animationPlayer->leanFire : 0.0f; }
void PlayerContral::SetLeanFire(float value) {
  if (animationPlayer) animationPlayer->leanFire = value;
}

void PlayerContral::SetMoveSpeedRate(float rate) {
  m_moveSpeedRate = rate;
  if (animationPlayer) animationPlayer->SetMoveSpeedRate(rate);
}

glm::vec3 PlayerContral::velocity() const {
  engine::Rigidbody* rb = body();
  return rb ? rb->velocity() : glm::vec3(0.0f);
}

void PlayerContral::SetVelocity(const glm::vec3& value) {
  if (engine::Rigidbody* rb = body()) rb->SetVelocity(value);
}

// The x lasts until the next SetState step that is not skipped, which computes its own.
void PlayerContral::SetVelocityX(float X) {
  m_velocity.x = X;
  m_velocity.y = velocity().y;
  SetVelocity(m_velocity);
}

// Unlike x, this y survives the next SetState step, which reads it back from the body.
void PlayerContral::SetVelocityY(float Y) {
  m_velocity.y = Y;
  m_velocity.x = velocity().x;
  SetVelocity(m_velocity);
}

// Values without a side, such as RELOAD, KNIFE or NOTHING, leave the facing as it is.
void PlayerContral::SetOrient(ORIENT orient) {
  if (orient == Orient::RIGHT || orient == Orient::FIRE_RIGHT)
    FaceYaw(RightOrient);
  else if (orient == Orient::LEFT || orient == Orient::FIRE_LEFT)
    FaceYaw(LeftOrient);
}

ContralBase::ORIENT PlayerContral::GetOrient() const { return FacingOrient(); }

// Picks the landing by falling speed: -0.5 goes straight to idle, -5 plays the landing pose, -20
// rolls. A SATJUMP rolls from -1 downwards, and a roll already running is left alone.
void PlayerContral::JumpDownAnimation() {
  if (CurrentState == State::DEAD1 || CurrentState == State::DEAD2 || CurrentState == State::DEAD3 ||
      CurrentState == State::DEAD4 || !animationPlayer)
    return;
  const float vy = velocity().y;
  if (vy > -1.0f) {
    SetStateContral(State::IDLE);
    CurrentState = State::IDLE;
    skipFrame = 1;
  } else if (CurrentState == State::SATJUMP || vy < -15.0f) {
    // This roll costs no Vigour, unlike a requested one.
    const float x = TowardFacing(DodgeVelocity.x);
    Lower(AnimState::JUMPDODGE);
    SetStateContral(State::DODGE);
    CurrentState = State::DODGE;
    m_velocity.x = x;
    SetVelocity({x, vy, m_velocity.z});
  } else if (CurrentState != State::DODGE) {
    Lower(AnimState::JUMPDOWN);
    SetStateContral(State::IDLE);
    // CurrentState is JUMP although the fall is over, so that the JUMP case sees the landing pose
    // and waits for idle; the IDLE request keeps it from jumping again.
    CurrentState = State::JUMP;
  }
}

// Sets the request and CurrentState together, so the knock-back cuts into a jump or roll that
// would ignore a mere request. The push goes against the facing: -5 when facing RIGHT, otherwise
// 5.
void PlayerContral::RecedeAnimation() {
  if (!animationPlayer) return;
  Lower(AnimState::RECEDE);
  SetStateContral(State::RECEDE);
  CurrentState = State::RECEDE;
  RecedeSpeed = GetOrient() == Orient::RIGHT ? -5.0f : 5.0f;
}

void PlayerContral::HurtAnimation() {
  if (!animationPlayer) return;
  Lower(AnimState::HURT_IDLE);
  SetStateContral(State::HURT_IDLE);
  CurrentState = State::HURT_IDLE;
  RecedeSpeed = GetOrient() == Orient::RIGHT ? -5.0f : 5.0f;
}

void PlayerContral::BeginJumpUp() {
  JumpUpOnce = true;
  TakeOff();
}

void PlayerContral::BeginDodgeMove() {
  engine::Log::Info("BeginDodgeMove");
  DodgeMoveOnce = true;
}

// Stops the slide at once but leaves the state at DODGE, so the body stands still while the rest
// of the pose plays out.
void PlayerContral::DodgeStop() {
  engine::Log::Info("DodgeStop");
  m_velocity.x = 0.0f;
  SetVelocity({0.0f, velocity().y, m_velocity.z});
  DodgeMoveOnce = false;
}

void PlayerContral::Knife() {
  engine::Log::Info("Knife");
  if (!bulletEmitter) return;
  engine::Log::Info("Knife bulletEmitter");
  // The blow starts one unit above the object's position and goes the way it faces.
  bulletEmitter->Knife(transform().position() + glm::vec3(0.0f, 1.0f, 0.0f), transform().forward());
}

void PlayerContral::Kick() {
  if (engine::Transform* kick = transform().Find("KickCollider")) kick->gameObject().SetActive(true);
}

// The ray starts 0.1 above the position so that it does not begin inside the floor, and with
// length 0.3 it finds ground down to 0.2 below. The shift turns the layer number into a mask bit:
// layer 8 would give 256.
bool PlayerContral::JumpRay() const {
  const glm::vec3 origin = transform().position() + glm::vec3(0.0f, 0.1f, 0.0f);
  return engine::Physics::Raycast(origin, glm::vec3(0.0f, -1.0f, 0.0f), 0.3f,
                                  1 << engine::LayerMask::NameToLayer("Ground"));
}

// Only computes a signed speed, and only for RUN; nothing is written to the body.
float PlayerContral::JumpUp(STATE_CONTRAL jumpState, ORIENT PlayerOrt) const {
  return jumpState == State::RUN ? Toward(Velocity.x, PlayerOrt) : 0.0f;
}

float PlayerContral::DodgeMove() const { return TowardFacing(DodgeVelocity.x); }

void PlayerContral::Reflect(engine::TypeInfo<PlayerContral>& t) {
  t.Base<ContralBase>()
      .Field("_currnetGun", &PlayerContral::_currnetGun, "current weapon slot")
      .Field("animationPlayer", &PlayerContral::animationPlayer, "the model's soldier animation")
      .Field("Velocity", &PlayerContral::Velocity, "x run speed, y take-off speed")
      .Field("DodgeVelocity", &PlayerContral::DodgeVelocity, "x roll speed")
      .Field("m_velocity", &PlayerContral::m_velocity, "velocity last written to the body")
      .Field("Vigour", &PlayerContral::Vigour, "stamina")
      .Field("JumpVigour", &PlayerContral::JumpVigour, "unused stamina cost of a jump")
      .Field("DodgeVigour", &PlayerContral::DodgeVigour, "stamina cost of a roll")
      .Field("MainCamera", &PlayerContral::MainCamera, "unused")
      .Field("JumpObject", &PlayerContral::JumpObject, "unused")
      .Field("bulletEmitter", &PlayerContral::bulletEmitter, "the current gun's muzzle")
      .Field("GUNObject", &PlayerContral::GUNObject, "gun models by weapon slot")
      .Field("Shield", &PlayerContral::Shield, "shield model shown with GUN3")
      .Field("LeftOrient", &PlayerContral::LeftOrient, "facing yaw for LEFT")
      .Field("RightOrient", &PlayerContral::RightOrient, "facing yaw for RIGHT")
      .Field("MaxJumpTime", &PlayerContral::MaxJumpTime, "seconds a held jump renews the take-off")
      .Field("jumpTime", &PlayerContral::jumpTime, "hold time left of this jump")
      .Field("m_moveSpeedRate", &PlayerContral::m_moveSpeedRate, "multiplier on horizontal speeds")
      .Field("proLayer", &PlayerContral::proLayer, "layer at start")
      .Field("skipFrame", &PlayerContral::skipFrame, "coming steps to skip")
      .Field("DodgeMoveOnce", &PlayerContral::DodgeMoveOnce, "the roll moves")
      .Field("JumpUpOnce", &PlayerContral::JumpUpOnce, "take-off event seen")
      .Field("RecedeSpeed", &PlayerContral::RecedeSpeed, "speed of a knock-back step")
      .Message("BeginJumpUp", &PlayerContral::BeginJumpUp)
      .Message("BeginDodgeMove", &PlayerContral::BeginDodgeMove)
      .Message("DodgeStop", &PlayerContral::DodgeStop)
      .Message("Knife", &PlayerContral::Knife)
      .Message("Kick", &PlayerContral::Kick);
}
