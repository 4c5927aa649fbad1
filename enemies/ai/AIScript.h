#pragma once
// The brain base of every table-driven enemy soldier and robot. It never moves a body: it
// writes the body controller's requests, exactly as the player's input does. Two event
// queues (scripted and reflex events first, then the table script) and a queue of
// conditions that end the running event early; each frame the subclass calls
// HandleObjectEvent, which picks, starts, replays and ends events and refills the script
// from the AI tables once it runs dry. What an action means for a body is the subclass's:
// it overrides the PlayAction family and SetState.
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/KRV_Queue.h"
#include "enemies/ai/Aiming.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "soldier/core/ContralBase.h"

class ObjectEvent;
class AICondition;

class AIScript : public engine::Component {
 public:
  // The numbers are stored in the AI tables and in scene triggers: never renumber.
  enum class AIActionUp { Fire = 0, Throw = 1, IDLE = 2, KNIFE = 3, None = 4 };
  enum class AIActionDown {
    RUN = 0,
    WALK = 1,
    IDLE = 2,
    KNELL = 3,
    JUMP = 4,
    SAT = 5,
    SATJUMP = 6,
    DODGE = 7,
    KICK = 8,
    EXPLORE = 9,
    None = 10,
  };
  // Queue 0 holds scripted and reflex events and is served first; queue 1 the table script.
  enum class QueueIdex { ObjectEven = 0, AIAction = 1, Count = 2 };
  enum class EnemyState { IDLE = 0, FIGHT = 1 };
  enum class AIEnemyWeapon { WEAPON1 = 0, WEAPON2 = 1, WEAPON3 = 2 };

  static constexpr int kQueueCount = static_cast<int>(QueueIdex::Count);
  static constexpr int kActionUpCount = 5;
  static constexpr int kActionDownCount = 11;
  // The member's name as the log shows it; "?" for a number outside the enumeration.
  static const char* Name(AIActionUp value);
  static const char* Name(AIActionDown value);

  AIScript();
  ~AIScript() override;

  // The slots the subclasses give meaning to.
  virtual void SetState(EnemyState m_state);
  // Starts the running event; direction is the eye minus the target (positive x: the
  // target is on the left).
  virtual void PlayAction(glm::vec3 direction);
  // Replays the running event; called every frame it runs.
  virtual void PlayAction();
  // Applies an event's actions without a side and answers the requested state.
  virtual ContralBase::STATE_CONTRAL PlayAction(const ObjectEvent& objectEvent);

  // One AI step with the frame time.
  void HandleObjectEvent(float deltaTime);
  // Advances the current condition; a met condition ends the running event.
  void UpdateConditin();
  // Drops every queued event (not the running one, nor any condition).
  void ClearQueue();
  // Ground within 2 units ahead at hip height.
  bool IsObject() const;
  // From the eye to the target; infinite when either is missing, so no distance holds.
  float GetDistance() const;
  ContralBase::ORIENT GetOrient() const;
  // The target within attackDistance of the eye; false (logged) without either.
  bool IsInAttackDistance() const;

  EnemyState State() const { return state; }
  // Writing the property tells the subclass first.
  void State(EnemyState value) {
    SetState(value);
    state = value;
  }

  // Appends at the tail of a queue.
  void Enqueue(QueueIdex queue, ObjectEvent objectEvent);
  KRV_Queue<ObjectEvent>& Queue(QueueIdex queue) { return ActionQueue[static_cast<size_t>(queue)]; }
  bool HasCurrentEvent() const { return currentObjectEvent != nullptr; }

  static void Reflect(engine::TypeInfo<AIScript>& t);

  std::array<KRV_Queue<ObjectEvent>, kQueueCount> ActionQueue;
  KRV_Queue<AICondition> ConditionQueue;
  std::unique_ptr<ObjectEvent> currentObjectEvent;  // the running event, or none
  QueueIdex currentQueueIdex = QueueIdex::AIAction;
  std::unique_ptr<AICondition> currentAICondition;  // the condition being tested, or none
  ContralBase::STATE_CONTRAL currentContralState = ContralBase::STATE_CONTRAL::NOTHING;
  EnemyState state = EnemyState::IDLE;
  AIEnemyWeapon weapon = AIEnemyWeapon::WEAPON1;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> EyeTransform;
  float attackDistance = 5.0f;
  std::string AIName;
  int Level = 1;
  engine::Ref<engine::GameObject> AppearGO;

 protected:
  // Aims a body controller at the target: the lean of both aim blends and the fire side
  // toward it while it is in sight, else the fire orientation holds fire.
  template <class Contral>
  void AimWith(Contral& contral, bool inSight) const;
  // The lower actions that ask the same of every body whether an event starts or replays:
  // stand or kneel facing nowhere in particular, sit, sit-jump.
  static void RequestPosture(ContralBase& contral, AIActionDown down);
  // An event's actions as requests to a body controller. A firing replay asks to fire to the
  // left; the aiming step of the same frame then sets the real fire orientation. The move
  // orientation is only set when an event starts, so a runner keeps his side.
  template <class Contral>
  static void ReplayActions(Contral& contral, const ObjectEvent& event);
  // The dormancy proxy of a body that does not fly: made at the body's position as its
  // child, it lets go of the body in its own start and wakes and sleeps it from then on.
  void MakeProxy();
  glm::vec3 EyePosition() const;
  glm::vec3 TargetPosition() const;

 private:
  void StartEvent();
  void RunEvent(float deltaTime);
  void Refill();
  float frameTime_ = 0.0f;  // the step's frame time, for the condition countdown
};

// The priority scan of two event queues, shared by the enemy AI and the partner's copy of
// it: the first non-empty queue at or after the current index becomes current when nothing
// runs; a non-empty queue before it takes over from the running event, which goes back to
// the head of its queue with the time it has left. True when that happened.
template <class Index, size_t N, class Event>
bool TakeOverByPriority(std::array<KRV_Queue<Event>, N>& queues, Index& current, std::unique_ptr<Event>& running) {
  for (size_t i = 0; i < N; ++i) {
    if (queues[i].Empty()) continue;
    const auto index = static_cast<Index>(i);
    if (index >= current) {
      if (!running) current = index;
      return false;
    }
    if (running) {
      queues[static_cast<size_t>(current)].Requeue(std::move(*running));
      running.reset();
      current = index;
      return true;
    }
  }
  return false;
}

// One queued AI action. Built with every field at zero, like the tables expect.
class ObjectEvent {
 public:
  enum class EventType { TIME = 0, POSTION = 1 };

  engine::Ref<engine::Transform> nextPosition;  // target point of a POSTION event; only its x counts
  AIScript::AIActionUp actionUp = AIScript::AIActionUp::Fire;
  AIScript::AIActionDown actionDown = AIScript::AIActionDown::RUN;
  float lastTime = 0.0f;  // seconds left of a TIME event
  EventType type = EventType::TIME;
  std::vector<std::string> changeCondition;
};

// The reflex event that jumps a body over the ground ahead: queued first, over at its
// first run.
inline ObjectEvent JumpReflex() {
  ObjectEvent jump;
  jump.actionUp = AIScript::AIActionUp::IDLE;
  jump.actionDown = AIScript::AIActionDown::JUMP;
  jump.lastTime = 0.0f;
  jump.type = ObjectEvent::EventType::TIME;
  return jump;
}

// An early end of the running event: the target closer than a distance, or seconds of running.
class AICondition {
 public:
  enum class CondtionType { DISTANCE = 0, TIME = 1 };

  // Logs type, lastTime and distance, one info line each.
  void Display() const;

  CondtionType type = CondtionType::DISTANCE;
  float lastTime = 0.0f;
  float distance = 0.0f;
};

// One action line of the developers' AI action text.
class AIAction {
 public:
  // Logs actionID, actionUp and actionDown, one info line each.
  void Display() const;

  std::string actionID;
  AIScript::AIActionUp actionUp = AIScript::AIActionUp::Fire;
  AIScript::AIActionDown actionDown = AIScript::AIActionDown::RUN;
};

template <class Contral>
void AIScript::ReplayActions(Contral& contral, const ObjectEvent& event) {
  if (event.actionUp == AIActionUp::IDLE) contral.SetFireOrient(ContralBase::ORIENT::LEFT);
  if (event.actionUp == AIActionUp::Fire) contral.SetFireOrient(ContralBase::ORIENT::FIRE_LEFT);
  switch (event.actionDown) {
    case AIActionDown::RUN:
      contral.SetStateContral(ContralBase::STATE_CONTRAL::RUN);
      break;
    case AIActionDown::JUMP:
      // A step back before the jump; the controller's next step overwrites it.
      contral.SetStateContral(ContralBase::STATE_CONTRAL::JUMP);
      contral.SetVelocityX(-5.0f);
      break;
    default:
      RequestPosture(contral, event.actionDown);
      break;
  }
}

template <class Contral>
void AIScript::AimWith(Contral& contral, bool inSight) const {
  if (!inSight || !target || !EyeTransform) {
    contral.SetFireOrient(ContralBase::ORIENT::MIDDLE);
    return;
  }
  const glm::vec3 d = target->position() - EyeTransform->position();
  const float lean = aiming::LeanToward(d);
  contral.SetLeanFire(lean);
  contral.SetLean(lean);
  contral.SetFireOrient(d.x > 0.0f ? ContralBase::ORIENT::FIRE_RIGHT : ContralBase::ORIENT::FIRE_LEFT);
}
