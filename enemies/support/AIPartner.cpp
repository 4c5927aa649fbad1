/*
 * Steers an allied soldier's controller from two event queues. Start queues one timed run; each
 * Update advances the running event, queues a jump when ground lies ahead and then sets the
 * direction toward the target. An event lives over several steps: it is taken from its queue and
 * applied, then tested in each later step until it is over. The aiming methods and IsStoped stand
 * apart from this loop and are not called by it.
 */
#include "enemies/support/AIPartner.h"

#include <cmath>
#include <string>
#include <utility>

#include "enemies/ai/Aiming.h"
#include "enemies/ai/EnemySystem.h"
#include "enemies/ai/LogText.h"
#include "engine/animation/Animation.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

using State = ContralBase::STATE_CONTRAL;
using Orient = ContralBase::ORIENT;
using Up = AIScript::AIActionUp;
using Down = AIScript::AIActionDown;

namespace {

constexpr float kObstacleRange = 2.0f;
constexpr float kSightRange = 100.0f;

}  // namespace

void AIPartner::Start() {
  // A target set beforehand wins. The search by name happens once, so a player that appears later
  // is not picked up.
  if (!target)
    if (engine::GameObject* player = engine::GameObject::Find("Player")) target = &player->transform();
  if (!target) engine::Log::Error(gameObject().name() + ": no \"Player\" to follow");
  property = GetComponent<PropertyBase>();
  ObjectEvent run;
  run.actionUp = Up::IDLE;
  run.actionDown = Down::RUN;
  // The time falls only while this event is the running one, so a spell spent waiting behind
  // another event does not shorten the run.
  run.lastTime = kStartRunTime;
  run.type = ObjectEvent::EventType::TIME;
  Enqueue(QueueIdex::AIAction, std::move(run));
}

void AIPartner::Enqueue(QueueIdex queue, ObjectEvent objectEvent) { Queue(queue).Enqueue(std::move(objectEvent)); }

void AIPartner::Update() {
  // Death ends the AI step: the DEAD1 request is repeated each frame, and the body goes to the
  // pool once no clip plays. Without a controller there is no clip to wait for, so it goes at
  // once.
  if (property && property->IsDead()) {
    if (m_contral) m_contral->SetStateContral(State::DEAD1);
    if (!PlaysAClip())
      if (EnemySystem* pool = EnemySystem::Instance()) pool->HandleDead(&gameObject());
    return;
  }
  HandleObjectEvent(engine::Time::deltaTime());
  // Looked for after the step, so a jump queued here can start in the next frame at the earliest.
  if (IsObject()) {
    engine::Log::Info("Stop");
    Enqueue(QueueIdex::ObjectEven, JumpReflex());
  }
  // Comes last and so replaces the direction an event has just asked for: the RIGHT of a jump or
  // the MIDDLE of an idle gives way to the side of the target within the same Update.
  if (m_contral) m_contral->SetPlayerOrient(GetOrient());
}

// The soldier's clips play on its model, below the controller's object.
bool AIPartner::PlaysAClip() const {
  if (!m_contral) return false;
  // The controller's own object is tried first, then the model through its animation player.
  // Finding neither counts as not playing, which keeps a dead body from waiting forever.
  const engine::Animation* anim = m_contral->GetComponent<engine::Animation>();
  if (!anim && m_contral->animationPlayer) anim = m_contral->animationPlayer->animation();
  return anim && anim->isPlaying();
}

// Queue 0 only takes over from a running event (which goes back to the head of its queue
// with the time it has left); while nothing runs the scan passes it by.
void AIPartner::HandleObjectEvent(float deltaTime) {
  if (TakeOverByPriority(ActionQueue, currentQueueIdex, currentObjectEvent))
    engine::Log::Info("Partner preempted by queue " + std::to_string(static_cast<int>(currentQueueIdex)));
  // Starting an event uses up the step. Its end is first tested in the next one, so even an event
  // with no time left is applied once.
  if (!currentObjectEvent) {
    KRV_Queue<ObjectEvent>& queue = Queue(currentQueueIdex);
    if (queue.Empty()) return;
    currentObjectEvent = std::make_unique<ObjectEvent>(queue.Dequeue());
    PlayAction();
    // Read after PlayAction so that it holds the request as this event left it; a later difference
    // shows that the controller has moved on by itself.
    if (m_contral) currentContralState = m_contral->StateContral();
    engine::Log::Info(currentObjectEvent->nextPosition ? currentObjectEvent->nextPosition->gameObject().name()
                                                       : std::string("null"));
    return;
  }
  // The result is held back until after the possible repeat, because PlayAction reads the event
  // that the reset destroys.
  const bool finished = Finished(*currentObjectEvent, deltaTime);
  // The controller rewrites its request after some moves: the event asks again.
  if (m_contral && m_contral->StateContral() != currentContralState) PlayAction();
  if (finished) currentObjectEvent.reset();
}

bool AIPartner::Finished(ObjectEvent& event, float deltaTime) {
  switch (event.type) {
    case ObjectEvent::EventType::TIME:
      // Tested before the subtraction: with 0.5 seconds left and steps of 0.25, two steps count
      // down to 0 and the third ends the event.
      if (event.lastTime <= 0.0f) return true;
      event.lastTime -= deltaTime;
      return false;
    case ObjectEvent::EventType::POSTION: {
      // Ending the event frees the queue; without a point to reach it could not finish by itself.
      if (!event.nextPosition) {
        engine::Log::Error(gameObject().name() + ": a POSTION event without a next position ends at once");
        return true;
      }
      const float bodyX = transform().position().x;
      const float pointX = event.nextPosition->position().x;
      // Only x counts, so a point straight above is reached from below. A gap of 0.9 is enough and
      // one of exactly 1 is not; the negated test also treats NaN as not reached.
      if (!(std::abs(bodyX - pointX) < 1.0f)) return false;
      engine::Log::Info(LogText(bodyX) + " " + LogText(pointX));
      engine::Log::Info("POSTION");
      return true;
    }
  }
  return false;
}

void AIPartner::PlayAction() {
  if (!m_contral || !currentObjectEvent) return;
  const ObjectEvent& event = *currentObjectEvent;
  PlayerContral& contral = *m_contral;
  // Signed offset along x: a body at 3 and a point at 5 give 2, hence right. Without a next
  // position it is 0, which both cases below take as left.
  const float s = event.nextPosition ? event.nextPosition->position().x - transform().position().x : 0.0f;
  switch (event.actionUp) {
    case Up::Fire:
      contral.SetFireOrient(s > 0.0f ? Orient::FIRE_RIGHT : Orient::FIRE_LEFT);
      break;
    case Up::IDLE:
      contral.SetFireOrient(s > 0.0f ? Orient::RIGHT : Orient::LEFT);
      break;
    default:
      break;
  }
  // The lower half is chosen independently of the upper one; in either switch an action without a
  // case leaves that part of the controller as it was.
  switch (event.actionDown) {
    case Down::RUN:
      contral.SetStateContral(State::RUN);
      // The run heads for the target, whereas the event's next position decides just the side of
      // the upper body.
      contral.SetPlayerOrient(GetOrient());
      break;
    case Down::IDLE:
      contral.SetStateContral(State::IDLE);
      contral.SetPlayerOrient(Orient::MIDDLE);
      break;
    case Down::KNELL:
      contral.SetStateContral(State::KNEE);
      contral.SetPlayerOrient(Orient::MIDDLE);
      break;
    case Down::JUMP:
      contral.SetStateContral(State::JUMP);
      contral.SetPlayerOrient(Orient::RIGHT);
      break;
    default:
      break;
  }
}

bool AIPartner::IsObject() const {
  engine::Log::Info(target ? target->gameObject().name() : std::string("null"));
  if (!EyeTransform) return false;
  engine::RaycastHit hit;
  // The ray tests all layers, and what it hits must itself be ground: another object hit in front
  // of the ground prevents the jump.
  if (!engine::Physics::Raycast(EyeTransform->position(), EyeTransform->forward(), hit, kObstacleRange,
                                engine::Physics::AllLayers))
    return false;
  const std::string& name = hit.gameObject()->name();
  engine::Log::Info(name);
  if (hit.collider->gameObject().layer() != engine::LayerMask::Ground) return false;
  engine::Log::Info(name);
  return true;
}

ContralBase::ORIENT AIPartner::GetOrient() const {
  if (!target) return Orient::LEFT;
  // Equal x values count as left, the same answer as without a target.
  return target->position().x - transform().position().x > 0.0f ? Orient::RIGHT : Orient::LEFT;
}

void AIPartner::AimdAtPlayer() {
  if (!m_contral) return;
  // Both tests fail when the target or the eye is unset, which is why the code below uses them
  // unchecked. The distance comes first and spares the raycast for a target out of reach.
  if (!IsInAttackDistance() || !IsFindPalyer()) {
    m_contral->SetFireOrient(Orient::MIDDLE);
    return;
  }
  const glm::vec3 d = target->position() - EyeTransform->position();
  m_contral->SetLean(aiming::LeanToward(d));
  m_contral->SetFireOrient(d.x > 0.0f ? Orient::FIRE_RIGHT : Orient::FIRE_LEFT);
}

bool AIPartner::IsInAttackDistance() const {
  if (!target || !EyeTransform) return false;
  // Measured in all three axes and inclusive: an offset of 3 across and 4 up is exactly 5 and
  // still within an attackDistance of 5.
  return glm::distance(target->position(), EyeTransform->position()) <= attackDistance;
}

bool AIPartner::IsFindPalyer() const {
  if (!target || !EyeTransform) return false;
  engine::RaycastHit hit;
  const glm::vec3 eye = EyeTransform->position();
  if (!engine::Physics::Raycast(eye, target->position() - eye, hit, kSightRange, engine::Physics::AllLayers))
    return false;
  // The name is taken from the rigidbody's object, so a hit on a collider of a child part counts
  // as the player too. A hit without a rigidbody, such as plain scenery, means no sight.
  const engine::Rigidbody* body = hit.rigidbody();
  return body && body->gameObject().name() == "Player";
}

bool AIPartner::IsStoped() {
  const glm::vec3 now = transform().position();
  const float moved = glm::distance(LastPosition, now);
  engine::Log::Info(LogText(moved));
  // Every call moves the reference point, so the answer depends on the calling rhythm: at 1 unit
  // per second, calls 0.005 seconds apart report a stop. The first call measures from the world
  // origin.
  LastPosition = now;
  return moved < 0.01f;
}

void AIPartner::Reflect(engine::TypeInfo<AIPartner>& t) {
  t.Field("target", &AIPartner::target, "whom the partner follows; the object \"Player\" when not set")
      .Field("property", &AIPartner::property, "hit points, the object's own")
      .Field("attackDistance", &AIPartner::attackDistance, "reach of the aiming test")
      .Field("m_contral", &AIPartner::m_contral, "the soldier controller it steers")
      .Field("EyeTransform", &AIPartner::EyeTransform, "origin of the obstacle and sight rays")
      .Field("currentQueueIdex", &AIPartner::currentQueueIdex, "queue of the running event")
      .Field("currentContralState", &AIPartner::currentContralState, "request recorded when the event started")
      .Field("state", &AIPartner::state, "IDLE, FIGHT or FOLLOW; stored only")
      .Field("LastPosition", &AIPartner::LastPosition, "position at the last IsStoped");
}
