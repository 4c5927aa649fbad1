/*
 * Feeds the AIScript on the same object with its opening events. Start queues the table script
 * through AISystem and, on success, hands its name to the AI, whose Refill later uses that name to
 * fetch the follow-up. Refresh drops the old events and queues again for an AI that may already be
 * running. Initial bypasses the tables and fills queue 1 and the condition queue from the
 * component's own fields.
 */
#include "enemies/ai/AIInitial.h"

#include "enemies/ai/AISystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

AIScript* AIInitial::FindAI() {
  m_AIEnemy = GetComponent<AIScript>();
  return m_AIEnemy.get();
}

// A script that cannot be queued leaves the soldier standing idle, reported once here.
bool AIInitial::QueueScript(AIScript& ai) {
  AISystem* system = AISystem::Instance();
  // GenerateAction returns silently for an unknown id, so the id is tested first; otherwise there
  // would be nothing to report and Start would take the script as queued.
  if (!system || !system->HasScript(AIName)) {
    engine::Log::Error(gameObject().name() + ": no AI script \"" + AIName + "\"; the enemy stands idle");
    return false;
  }
  system->GenerateAction(&ai, AIName);
  return true;
}

// The AI keeps the name only when its script was queued, so that an unknown name is not
// looked up again every frame.
void AIInitial::Start() {
  AIScript* ai = FindAI();
  if (!ai) {
    engine::Log::Error(gameObject().name() + ": AIInitial finds no AI on its object");
    return;
  }
  if (QueueScript(*ai)) ai->AIName = AIName;
}

void AIInitial::Refresh() {
  // The search is repeated only while the kept reference is empty, so a Refresh that comes before
  // Start works too.
  AIScript* ai = m_AIEnemy ? m_AIEnemy.get() : FindAI();
  if (!ai) return;
  ai->ClearQueue();
  // ClearQueue touches only the queues. Without this reset a table row with most of its 1000 s
  // left would run on ahead of the new script.
  ai->currentObjectEvent.reset();
  QueueScript(*ai);
}

// Events and conditions are each served in the order queued here. If both conditions end one event
// each, the third event is left to run out its time.
void AIInitial::Initial() {
  AIScript* ai = FindAI();
  if (!ai) return;
  auto queueEvent = [ai](AIScript::AIActionDown down, AIScript::AIActionUp up, float time,
                         const engine::Ref<engine::Transform>& point, ObjectEvent::EventType kind) {
    ObjectEvent event;
    event.actionDown = down;
    event.actionUp = up;
    event.lastTime = time;
    event.nextPosition = point;
    event.type = kind;
    ai->Enqueue(AIScript::QueueIdex::AIAction, std::move(event));
  };
  // Only this event takes its end kind and seconds from the fields. As a POSTION event it ends
  // near nextPosition and its lastTime is never counted down by RunEvent.
  queueEvent(actionDown, actionUp, lastTime, nextPosition, type);
  // The second and third events always run on time, for 1000 s.
  queueEvent(actionDown2, actionUp2, 1000.0f, nextPosition2, ObjectEvent::EventType::TIME);
  queueEvent(actionDown3, actionUp3, 1000.0f, nextPosition3, ObjectEvent::EventType::TIME);
  // Distance and seconds are both copied, but UpdateConditin reads just the one its kind needs: a
  // DISTANCE condition with distance 3 and time 8 ignores the 8.
  auto queueCondition = [ai](AICondition::CondtionType kind, float distance, float time) {
    AICondition condition;
    condition.type = kind;
    condition.distance = distance;
    condition.lastTime = time;
    ai->ConditionQueue.Enqueue(condition);
  };
  queueCondition(ctype1, cdistance1, clastTime1);
  queueCondition(ctype2, cdistance2, clastTime2);
}

void AIInitial::Reflect(engine::TypeInfo<AIInitial>& t) {
  t.Field("m_AIEnemy", &AIInitial::m_AIEnemy, "the AI on the same object, found at start")
      .Field("type", &AIInitial::type, "first editor event: end kind")
      .Field("actionUp", &AIInitial::actionUp, "first editor event: upper action")
      .Field("actionDown", &AIInitial::actionDown, "first editor event: lower action")
      .Field("lastTime", &AIInitial::lastTime, "first editor event: seconds")
      .Field("nextPosition", &AIInitial::nextPosition, "first editor event: target point")
      .Field("type2", &AIInitial::type2, "second editor event: not read")
      .Field("actionUp2", &AIInitial::actionUp2, "second editor event: upper action")
      .Field("actionDown2", &AIInitial::actionDown2, "second editor event: lower action")
      .Field("lastTime2", &AIInitial::lastTime2, "second editor event: not read")
      .Field("nextPosition2", &AIInitial::nextPosition2, "second editor event: target point")
      .Field("type3", &AIInitial::type3, "third editor event: not read")
      .Field("actionUp3", &AIInitial::actionUp3, "third editor event: upper action")
      .Field("actionDown3", &AIInitial::actionDown3, "third editor event: lower action")
      .Field("lastTime3", &AIInitial::lastTime3, "third editor event: not read")
      .Field("nextPosition3", &AIInitial::nextPosition3, "third editor event: target point")
      .Field("ctype1", &AIInitial::ctype1, "first editor condition: kind")
      .Field("cdistance1", &AIInitial::cdistance1, "first editor condition: distance")
      .Field("clastTime1", &AIInitial::clastTime1, "first editor condition: seconds")
      .Field("ctype2", &AIInitial::ctype2, "second editor condition: kind")
      .Field("cdistance2", &AIInitial::cdistance2, "second editor condition: distance")
      .Field("clastTime2", &AIInitial::clastTime2, "second editor condition: seconds")
      .Field("AIName", &AIInitial::AIName, "id of the enemy's script, written by the level code");
}
