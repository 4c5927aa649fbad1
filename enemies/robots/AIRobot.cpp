/*
 * Steers a robot through its scripted events and handles the two ways it can end. Update looks at
 * death first, then at the READY wind-up, and advances the event queue only when neither applies.
 * The PlayAction overloads turn an event into requests on m_contral, which carries them out in its
 * own step. Both endings go through Vanish, which switches the object off and so stops further
 * updates.
 */
#include "enemies/robots/AIRobot.h"

#include "audio/AudioSystem_KRV.h"
#include "data/GameMain.h"
#include "data/MissionMgr.h"
#include "effects/spawner/EffectSystem.h"
#include "enemies/ai/Aiming.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "soldier/weapons/ActiveTree.h"

using State = ContralBase::STATE_CONTRAL;
using Orient = ContralBase::ORIENT;
using Up = AIScript::AIActionUp;
using Down = AIScript::AIActionDown;

void AIRobot::Start() {
  if (!m_contral) m_contral = GetComponent<RobotContral>();
  if (!target && GameMain::CurrentPlayer) target = GameMain::CurrentPlayer->transform().Find("EYE");
  if (!target) engine::Log::Error(gameObject().name() + ": no player \"EYE\" to aim at");
  if (!property) property = GetComponent<PropertyBase>();
  if (!isFlying) MakeProxy();
  // This replaces any ReadyTime set beforehand. A missing clip gives 0, and the robot then
  // explodes on its second READY frame: the first compares 0 > 0, which fails, and adds dt.
  if (m_contral) ReadyTime = m_contral->GetAnimationTime(AnimationBase::AnimationState::READY);
}

void AIRobot::Update() {
  const float dt = engine::Time::deltaTime();
  if (property && property->IsDead()) {
    DeadTime -= dt;
    // The countdown must drop below zero. With DeadTime 1.0 and frames of 0.5 s it goes 0.5, 0.0,
    // -0.5, so the third frame explodes.
    if (DeadTime >= 0.0f) return;
    // Whatever its type, a killed robot goes up in the big explosion.
    const glm::vec3 at = transform().position();
    Vanish(&EffectSystem::EffectBigRobotExplore, false);
    if (MissionMgr* mgr = MissionMgr::Instance()) mgr->DeadMessage(0, at, Level);
    return;
  }
  // CurrentState is what the body is doing, not what was requested, so the wind-up is timed from
  // the controller's acceptance of READY. Returning here keeps new events from interrupting it.
  if (m_contral && m_contral->CurrentState == State::READY) {
    if (CurrentReadyTime > ReadyTime) {
      switch (type) {
        case RobotType::SMALL:
          Vanish(&EffectSystem::EffectSmallRobotExplore, true);
          break;
        case RobotType::MAN:
          Vanish(&EffectSystem::EffectManExplore, true);
          break;
        case RobotType::MID:
          Vanish(&EffectSystem::EffectBigRobotExplore, true);
          break;
      }
    }
    CurrentReadyTime += dt;
    return;
  }
  HandleObjectEvent(dt);
  if (currentObjectEvent && currentObjectEvent->actionUp == Up::Fire) {
    engine::Log::Info("AimdAtPlayer");
    AimdAtPlayer();
  } else if (type == RobotType::SMALL && m_contral) {
    m_contral->SetPlayerOrient(GetOrient());
  }
}

// A self-destruct fires the weapon's last shot between the effect and the switch-off; a
// killed robot only sounds its explosion.
void AIRobot::Vanish(Explosion explosion, bool selfDestruct) {
  // The effect is passed as a pointer to a member function, so each caller picks its explosion
  // while the shutdown order stays in one place.
  if (EffectSystem* effects = EffectSystem::Instance()) (effects->*explosion)(transform().position());
  if (selfDestruct) {
    if (m_contral) m_contral->Explore();
  } else if (AudioSystem_KRV* relay = AudioSystem_KRV::Instance()) {
    relay->ExploreAudio("med");
  }
  SetActiveRecursively(gameObject(), false);
  if (AppearGO) SetActiveRecursively(*AppearGO, false);
}

void AIRobot::SetState(EnemyState /*m_state*/) {}

void AIRobot::PlayAction(glm::vec3 direction) {
  if (!m_contral || !currentObjectEvent) return;
  const ObjectEvent& event = *currentObjectEvent;
  RobotContral& contral = *m_contral;
  // The caller passes eye minus target: the target lies on the left, or level.
  const bool left = direction.x >= 0.0f;
  // The upper and lower actions are handled independently, so one event can both fire and move.
  // With the eye at x 5 and the target at x 2, direction.x is 3: Fire requests FIRE_LEFT, while
  // IDLE requests plain LEFT and no shot.
  switch (event.actionUp) {
    case Up::Fire:
      contral.SetFireOrient(left ? Orient::FIRE_LEFT : Orient::FIRE_RIGHT);
      break;
    case Up::IDLE:
      contral.SetFireOrient(left ? Orient::LEFT : Orient::RIGHT);
      break;
    default:
      break;
  }
  switch (event.actionDown) {
    case Down::WALK:
      engine::Log::Info("AIActionDown.WALK");
      [[fallthrough]];
    case Down::RUN:
      contral.SetStateContral(State::RUN);
      contral.SetPlayerOrient(left ? Orient::LEFT : Orient::RIGHT);
      break;
    case Down::IDLE:
      RequestPosture(contral, event.actionDown);
      break;
    case Down::JUMP:
      contral.SetStateContral(State::JUMP);
      break;
    case Down::EXPLORE:
      // Only the request is made here; Update starts counting once the body has entered READY.
      contral.SetStateContral(State::READY);
      break;
    default:
      break;
  }
  // This stores the requested state, which SetConditin later tests, and not the state the body has
  // reached.
  currentContralState = contral.StateContral();
}

void AIRobot::PlayAction() {
  if (!m_contral || !currentObjectEvent) return;
  Replay(*currentObjectEvent);
  if (currentObjectEvent->actionDown == Down::RUN && IsObject()) {
    // A reflex jump over the ground ahead takes over in the next step.
    engine::Log::Info("Stop");
    Enqueue(QueueIdex::ObjectEven, JumpReflex());
  }
}

ContralBase::STATE_CONTRAL AIRobot::PlayAction(const ObjectEvent& objectEvent) {
  if (!m_contral) return State::NOTHING;
  Replay(objectEvent);
  return m_contral->StateContral();
}

// Dereferences m_contral unchecked, so callers test it first.
void AIRobot::Replay(const ObjectEvent& event) { ReplayActions(*m_contral, event); }

void AIRobot::AimdAtPlayer() {
  // The distance test comes first, so the sight ray is cast only when the player is in attack
  // range.
  if (m_contral) AimWith(*m_contral, IsInAttackDistance() && IsFindPalyer());
}

bool AIRobot::IsFindPalyer() const {
  if (!target || !EyeTransform) return false;
  return aiming::SeesPlayerBody(EyeTransform->position(), target->position(), kSightRange, engine::Physics::AllLayers);
}

void AIRobot::SetConditin() {
  time += engine::Time::deltaTime();
  if (time < 1.0f) return;
  // The timer restarts from zero, dropping any excess over one second, so checks are at least a
  // second apart.
  time = 0.0f;
  if (!m_contral) return;
  // A kneeling robot at distance 9 dodges; a running one at 5 does nothing and at 2 jumps. Both
  // limits are exclusive.
  if (currentContralState == State::KNEE && GetDistance() < 10.0f) {
    engine::Log::Info("DODGE");
    m_contral->SetStateContral(State::DODGE);
  } else if (currentContralState == State::RUN && GetDistance() < 3.0f) {
    engine::Log::Info("JUMP");
    m_contral->SetStateContral(State::JUMP);
  }
}

void AIRobot::Reflect(engine::TypeInfo<AIRobot>& t) {
  t.Base<AIScript>()
      .Field("property", &AIRobot::property, "hit points; the object's own when not set")
      .Field("m_contral", &AIRobot::m_contral, "the robot controller it steers")
      .Field("time", &AIRobot::time, "timer of the distance reflex")
      .Field("type", &AIRobot::type, "MID, SMALL or MAN: self-destruct explosion; SMALL turns to the player")
      .Field("isFlying", &AIRobot::isFlying, "no dormancy proxy")
      .Field("DeadTime", &AIRobot::DeadTime, "seconds from death to the explosion")
      .Field("ReadyTime", &AIRobot::ReadyTime, "wind-up before a self-destruct; the Ready clip's length")
      .Field("CurrentReadyTime", &AIRobot::CurrentReadyTime, "time spent winding up");
}
