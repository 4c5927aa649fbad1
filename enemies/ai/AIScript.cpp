/*
 * Steps an enemy's events and turns them into PlayAction calls for the subclass. One
 * HandleObjectEvent call settles which queue is current, then either runs the current event or
 * starts the next one, never both, and finally tops up queue 1 through AISystem. A running event
 * ends by its own time, by reaching its point or by a met condition, and its successor starts in a
 * later step. The remaining methods are the distance, sight and posture helpers that subclasses
 * and conditions build on.
 */
#include "enemies/ai/AIScript.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "enemies/ai/AISystem.h"
#include "enemies/ai/LogText.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

using State = ContralBase::STATE_CONTRAL;

namespace {

constexpr const char* kProxyTemplate = "Enemy/Appear";

}  // namespace

// Both are defaulted here because the header only forward-declares ObjectEvent and AICondition
// above the class, and the unique_ptr members need the complete types to destroy them.
AIScript::AIScript() = default;
AIScript::~AIScript() = default;

void AIScript::SetState(EnemyState /*m_state*/) {}
void AIScript::PlayAction(glm::vec3 /*direction*/) {}
void AIScript::PlayAction() {}
ContralBase::STATE_CONTRAL AIScript::PlayAction(const ObjectEvent& /*objectEvent*/) { return State::NOTHING; }

void AIScript::Enqueue(QueueIdex queue, ObjectEvent objectEvent) { Queue(queue).Enqueue(std::move(objectEvent)); }

glm::vec3 AIScript::EyePosition() const { return EyeTransform ? EyeTransform->position() : transform().position(); }

// Without a target the eye stands in, so the direction StartEvent passes on is zero.
glm::vec3 AIScript::TargetPosition() const { return target ? target->position() : EyePosition(); }

void AIScript::MakeProxy() {
  auto prefab = engine::Resources::Load<engine::Prefab>(kProxyTemplate);
  if (!prefab) {
    engine::Log::Error(gameObject().name() + ": no proxy template \"" + kProxyTemplate + "\"; it never sleeps");
    return;
  }
  engine::GameObject* proxy = engine::Instantiate(prefab, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (!proxy) return;
  proxy->transform().SetParent(&transform(), true);
  AppearGO = proxy;
}

// Queue 0 wins over queue 1: a running script event that sees queue 0 filled goes back to
// the head of its queue with the time it has left and is started afresh later. While
// nothing runs, the script's head is started first and preempted in the next step.
void AIScript::HandleObjectEvent(float deltaTime) {
  frameTime_ = deltaTime;
  TakeOverByPriority(ActionQueue, currentQueueIdex, currentObjectEvent);
  if (currentObjectEvent)
    RunEvent(deltaTime);
  else
    StartEvent();
  // Comes after the start on purpose of order: the step that takes the last row out of queue 1
  // already appends the follow-up behind it, so the script goes on without a gap.
  Refill();
}

// A new event is only started here; its first run comes in the next step.
void AIScript::StartEvent() {
  KRV_Queue<ObjectEvent>& queue = Queue(currentQueueIdex);
  if (queue.Empty()) return;
  currentObjectEvent = std::make_unique<ObjectEvent>(queue.Dequeue());
  // This overload receives only the direction, so the event must already sit in currentObjectEvent
  // when it is called.
  PlayAction(EyePosition() - TargetPosition());
}

// The reference points into currentObjectEvent, so every reset below is followed by a return
// before the event could be touched again.
void AIScript::RunEvent(float deltaTime) {
  ObjectEvent& event = *currentObjectEvent;
  switch (event.type) {
    case ObjectEvent::EventType::TIME:
      // An event whose time runs out here is still replayed now and ends in the next step.
      if (event.lastTime <= 0.0f) {
        // With 0.03 s left and steps of 0.02 s, the event is replayed at 0.01 and at -0.01 and
        // ends in the third step. An event queued with 0 s, such as JumpReflex, gets its start
        // call and no replay.
        currentObjectEvent.reset();
        return;
      }
      event.lastTime -= deltaTime;
      break;
    case ObjectEvent::EventType::POSTION: {
      if (!event.nextPosition) {
        engine::Log::Error(gameObject().name() + ": a POSTION event without a next position ends at once");
        currentObjectEvent.reset();
        return;
      }
      const float bodyX = transform().position().x;
      const float pointX = event.nextPosition->position().x;
      // A body at x 4.2 has reached a point at 5.0, whatever their heights; at exactly 1 unit the
      // event runs on. No time limit applies here, so short of arrival only a condition or a
      // takeover stops it.
      if (std::abs(bodyX - pointX) < 1.0f) {
        engine::Log::Info(LogText(bodyX) + " " + LogText(pointX));
        engine::Log::Info("POSTION");
        currentObjectEvent.reset();
        return;
      }
      break;
    }
  }
  PlayAction();
  // Must stay last: a met condition destroys the running event.
  UpdateConditin();
}

// The script's follow-up is appended each time queue 1 runs dry; the name kept is the one
// started with, so the follow-up of the follow-up is never reached.
void AIScript::Refill() {
  if (!Queue(QueueIdex::AIAction).Empty() || AIName.empty()) return;
  if (AISystem* system = AISystem::Instance()) system->GenerateNextAction(this, AIName);
}

// A condition leaves the queue only when none is current and then stays current until it is met,
// even if the event it began with ends first.
void AIScript::UpdateConditin() {
  if (!currentAICondition) {
    if (ConditionQueue.Empty()) return;
    currentAICondition = std::make_unique<AICondition>(ConditionQueue.Dequeue());
  }
  AICondition& condition = *currentAICondition;
  switch (condition.type) {
    case AICondition::CondtionType::TIME:
      // Counts only steps in which an event is replayed. With 0.05 s and steps of 0.02 s the value
      // goes 0.03, 0.01, -0.01, and the fourth call finds it met.
      if (condition.lastTime > 0.0f) {
        condition.lastTime -= frameTime_;
        return;
      }
      break;
    case AICondition::CondtionType::DISTANCE:
      // Strictly closer is needed: a distance of 3 is met at 2.9 but not at 3. The infinite answer
      // for a missing target or eye never passes.
      if (!(GetDistance() < condition.distance)) return;
      break;
    default:
      return;
  }
  // Event and condition go together, so the next table row starts with the next condition, since
  // GenerateAction queues one of each per row.
  currentObjectEvent.reset();
  currentAICondition.reset();
  engine::Log::Info("currentObjectEvent = null;" + std::string(63, '+'));
}

void AIScript::ClearQueue() {
  for (auto& queue : ActionQueue) queue = KRV_Queue<ObjectEvent>();
  currentContralState = State::NOTHING;
}

// The ray starts 0.5 above the body's position and sees the Ground layer alone, so hits on other
// layers do not count as an obstacle.
bool AIScript::IsObject() const {
  return engine::Physics::Raycast(transform().position() + glm::vec3(0.0f, 0.5f, 0.0f), transform().forward(), 2.0f,
                                  engine::LayerMask::GetMask({"Ground"}));
}

float AIScript::GetDistance() const {
  if (!target || !EyeTransform) return std::numeric_limits<float>::infinity();
  return glm::distance(target->position(), EyeTransform->position());
}

bool AIScript::IsInAttackDistance() const {
  if (!target || !EyeTransform) {
    engine::Log::Info("False");
    return false;
  }
  // The limit itself counts as in reach, unlike the strict test of a DISTANCE condition.
  return glm::distance(target->position(), EyeTransform->position()) <= attackDistance;
}

// Sitting and sit-jumping leave the move orientation as it was. RUN and JUMP are handled by
// ReplayActions before it falls back to this, and the other actions request nothing here.
void AIScript::RequestPosture(ContralBase& contral, AIActionDown down) {
  switch (down) {
    case AIActionDown::IDLE:
      contral.SetStateContral(State::IDLE);
      contral.SetPlayerOrient(ContralBase::ORIENT::MIDDLE);
      break;
    case AIActionDown::KNELL:
      contral.SetStateContral(State::KNEE);
      contral.SetPlayerOrient(ContralBase::ORIENT::MIDDLE);
      break;
    case AIActionDown::SAT:
      contral.SetStateContral(State::SAT);
      break;
    case AIActionDown::SATJUMP:
      contral.SetStateContral(State::SATJUMP);
      break;
    default:
      break;
  }
}

// A target at x 12 and a body at 10 give RIGHT; an equal x counts as LEFT.
ContralBase::ORIENT AIScript::GetOrient() const {
  return TargetPosition().x - transform().position().x > 0.0f ? ContralBase::ORIENT::RIGHT : ContralBase::ORIENT::LEFT;
}

// The names are indexed by the enumerator's number, so their order must follow the enumeration. A
// negative number turns into a huge index and also yields "?".
const char* AIScript::Name(AIActionUp value) {
  static constexpr const char* kNames[] = {"Fire", "Throw", "IDLE", "KNIFE", "None"};
  const auto i = static_cast<size_t>(value);
  return i < std::size(kNames) ? kNames[i] : "?";
}

const char* AIScript::Name(AIActionDown value) {
  static constexpr const char* kNames[] = {"RUN",     "WALK",  "IDLE", "KNELL",   "JUMP", "SAT",
                                           "SATJUMP", "DODGE", "KICK", "EXPLORE", "None"};
  const auto i = static_cast<size_t>(value);
  return i < std::size(kNames) ? kNames[i] : "?";
}

void AICondition::Display() const {
  engine::Log::Info(type == CondtionType::TIME ? "TIME" : type == CondtionType::DISTANCE ? "DISTANCE" : "?");
  engine::Log::Info(LogText(lastTime));
  engine::Log::Info(LogText(distance));
}

void AIAction::Display() const {
  engine::Log::Info(actionID);
  engine::Log::Info(AIScript::Name(actionUp));
  engine::Log::Info(AIScript::Name(actionDown));
}

void AIScript::Reflect(engine::TypeInfo<AIScript>& t) {
  t.Field("weapon", &AIScript::weapon, "which gun an infantry soldier carries")
      .Field("target", &AIScript::target, "what the AI aims at; the player's \"EYE\" when not set")
      .Field("EyeTransform", &AIScript::EyeTransform, "the AI's eye: origin of sight rays and distance tests")
      .Field("attackDistance", &AIScript::attackDistance, "sight range for firing")
      .Field("AIName", &AIScript::AIName, "id of the table script that was started")
      .Field("Level", &AIScript::Level, "the enemy's level, sent with its kill report")
      .Field("AppearGO", &AIScript::AppearGO, "the enemy's dormancy proxy");
}
