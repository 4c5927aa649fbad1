/*
 * Steers an enemy soldier through a PlayerContral by turning the current ObjectEvent into states
 * and orientations for that controller. Start looks up the controller, the player's eye and the
 * hit points, and the gun is equipped a moment later. Update then either counts down the dying
 * time or lets event handling advance and aims while the event fires. A dormancy proxy can switch
 * the object off and on, so OnEnable equips the gun again and refills the dying time.
 */
#include "enemies/ai/AIEnemy.h"

#include "data/GameMain.h"
#include "data/MissionMgr.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "soldier/weapons/ActiveTree.h"

using State = ContralBase::STATE_CONTRAL;
using Orient = ContralBase::ORIENT;
using Up = AIScript::AIActionUp;
using Down = AIScript::AIActionDown;

namespace {

constexpr float kSightRange = 10.0f;

}  // namespace

void AIEnemy::Start() {
  if (!m_contral) m_contral = GetComponent<PlayerContral>();
  StartRoutine(StartUp());
}

engine::Routine AIEnemy::StartUp() {
  started = true;
  // A missing EYE is logged but does not stop the start; IsFindPalyer then returns false for want
  // of a target.
  if (!target && GameMain::CurrentPlayer) target = GameMain::CurrentPlayer->transform().Find("EYE");
  if (!target) engine::Log::Error(gameObject().name() + ": no player \"EYE\" to aim at");
  if (!property) property = GetComponent<PropertyBase>();
  if (!isFlying) MakeProxy();
  co_await engine::WaitForSeconds(0.1f);
  EquipWeapon();
}

// The first enable can come before Start, when the controller may still be unset; the started flag
// holds the equipping back until StartUp has begun.
void AIEnemy::OnEnable() {
  if (started) EquipWeapon();
  DeadTime = kDeadTime;
}

void AIEnemy::EquipWeapon() {
  if (!m_contral) return;
  PlayerContral& contral = *m_contral;
  // The guns and the shield go off before the choice, so nothing of an earlier weapon stays on;
  // only WEAPON3 brings the shield back.
  for (const auto& gun : contral.GUNObject)
    if (gun) SetActiveRecursively(*gun, false);
  if (contral.Shield) SetActiveRecursively(*contral.Shield, false);
  switch (weapon) {
    case AIEnemyWeapon::WEAPON1:
      contral.SetCurrnetGun(GunSystem::PLAYERGUN::GUN1);
      break;
    case AIEnemyWeapon::WEAPON2:
      contral.SetCurrnetGun(GunSystem::PLAYERGUN::GUN2);
      break;
    case AIEnemyWeapon::WEAPON3:
      contral.SetCurrnetGun(GunSystem::PLAYERGUN::GUN3);
      if (contral.Shield) SetActiveRecursively(*contral.Shield, true);
      break;
  }
}

void AIEnemy::Update() {
  const float dt = engine::Time::deltaTime();
  if (property && property->IsDead()) {
    Dying(dt);
    return;
  }
  // A step in which the soldier is not dead arms the kill report again, so a revived soldier
  // counts as a new life.
  killReported_ = false;
  HandleObjectEvent(dt);
  if (currentObjectEvent && currentObjectEvent->actionUp == Up::Fire) AimdAtPlayer();
}

// The kill counts once per life: a dying soldier that its proxy puts to sleep and wakes
// again gets its full dying time back, but not a second report.
void AIEnemy::Dying(float deltaTime) {
  if (!killReported_) {
    killReported_ = true;
    if (MissionMgr* mgr = MissionMgr::Instance()) mgr->DeadMessage(0, transform().position(), Level);
  }
  DeadTime -= deltaTime;
  if (DeadTime >= 0.0f) return;
  SetActiveRecursively(gameObject(), false);
  // AIAppear wakes its enemy when the player is within appearDistance of the proxy, so a proxy
  // left near the body could switch the dead soldier on again.
  if (AppearGO) AppearGO->transform().SetPosition(kParkedProxy);
}

void AIEnemy::SetState(EnemyState /*m_state*/) {}

void AIEnemy::PlayAction(glm::vec3 direction) {
  if (!m_contral || !currentObjectEvent) return;
  const ObjectEvent& event = *currentObjectEvent;
  PlayerContral& contral = *m_contral;
  // The caller passes eye minus target: the target lies on the left, or level.
  bool left = direction.x >= 0.0f;
  // A next position overrides the direction passed in: with the soldier at x 5 and the next
  // position at x 3 the difference is 2, so left.
  if (event.nextPosition) left = transform().position().x - event.nextPosition->position().x >= 0.0f;
  switch (event.actionUp) {
    case Up::Fire:
      contral.SetFireOrient(left ? Orient::FIRE_LEFT : Orient::FIRE_RIGHT);
      break;
    case Up::IDLE:
      contral.SetFireOrient(left ? Orient::LEFT : Orient::RIGHT);
      break;
    case Up::KNIFE:
      contral.SetFireOrient(Orient::KNIFE);
      break;
    default:
      break;
  }
  switch (event.actionDown) {
    case Down::RUN:
      contral.SetStateContral(State::RUN);
      contral.SetPlayerOrient(left ? Orient::LEFT : Orient::RIGHT);
      break;
    case Down::JUMP:
      contral.SetStateContral(State::JUMP);
      // This comes after the upper-body switch, so a jump with Up::Fire first sets FIRE_LEFT or
      // FIRE_RIGHT and then plain LEFT or RIGHT.
      contral.SetFireOrient(left ? Orient::LEFT : Orient::RIGHT);
      break;
    case Down::DODGE:
      contral.SetStateContral(State::DODGE);
      break;
    case Down::KICK:
      contral.SetStateContral(State::KICK);
      break;
    default:
      RequestPosture(*m_contral, event.actionDown);
      break;
  }
  // The state is read back from the controller rather than derived from the event; SetConditin
  // picks its reflex by this value.
  currentContralState = contral.StateContral();
}

// The move orientation is only set when an event starts, so a runner keeps his side.
void AIEnemy::PlayAction() {
  if (!m_contral || !currentObjectEvent) return;
  Replay(*currentObjectEvent);
  if (currentObjectEvent->actionDown == Down::RUN && IsObject()) {
    // A reflex jump over the ground ahead takes over in the next step.
    Enqueue(QueueIdex::ObjectEven, JumpReflex());
  }
}

ContralBase::STATE_CONTRAL AIEnemy::PlayAction(const ObjectEvent& objectEvent) {
  if (!m_contral) return State::NOTHING;
  Replay(objectEvent);
  return m_contral->StateContral();
}

// Dereferences m_contral unchecked. Both callers test it first, and a new caller must do the same.
void AIEnemy::Replay(const ObjectEvent& event) { ReplayActions(*m_contral, event); }

void AIEnemy::AimdAtPlayer() {
  // The distance test comes first, so no ray is cast while the target is out of attack range.
  if (m_contral) AimWith(*m_contral, IsInAttackDistance() && IsFindPalyer());
}

bool AIEnemy::IsFindPalyer() const {
  if (!target || !EyeTransform) return false;
  const glm::vec3 eye = EyeTransform->position();
  return engine::Physics::Raycast(eye, target->position() - eye, kSightRange,
                                  engine::LayerMask::GetMask({"Player", "Ground"}));
}

// Adds up frame time and acts at most once a second. A kneeling soldier dodges when the distance
// is under 10 and a running one jumps when it is under 2; other states do nothing. The state
// tested is the one last stored by PlayAction with a direction.
void AIEnemy::SetConditin() {
  time += engine::Time::deltaTime();
  if (time < 1.0f) return;
  time = 0.0f;
  if (!m_contral) return;
  if (currentContralState == State::KNEE) {
    engine::Log::Info("DODGE");
    if (GetDistance() < 10.0f) m_contral->SetStateContral(State::DODGE);
  } else if (currentContralState == State::RUN) {
    engine::Log::Info("JUMP");
    if (GetDistance() < 2.0f) m_contral->SetStateContral(State::JUMP);
  }
}

void AIEnemy::Reflect(engine::TypeInfo<AIEnemy>& t) {
  t.Base<AIScript>()
      .Field("property", &AIEnemy::property, "hit points; the object's own when not set")
      .Field("m_contral", &AIEnemy::m_contral, "the soldier controller it steers")
      .Field("time", &AIEnemy::time, "timer of the distance reflex")
      .Field("started", &AIEnemy::started, "set once the start has run")
      .Field("isFlying", &AIEnemy::isFlying, "no dormancy proxy (wave-encounter soldiers)")
      .Field("DeadTime", &AIEnemy::DeadTime, "seconds from death to switching off");
}
