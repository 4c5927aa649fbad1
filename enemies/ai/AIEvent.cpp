/*
 * Queues one scripted event on each AIEnemy that enters while the trigger still has a count left.
 * The event goes into queue 0, so HandleObjectEvent lets it take over from a running table script
 * event.
 */
#include "enemies/ai/AIEvent.h"

#include "enemies/ai/AIEnemy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

void AIEvent::OnTriggerEnter(engine::Collider& other) {
  // A spent trigger lives to the end of the frame; soldiers entering meanwhile pass.
  if (spent_) return;
  AIEnemy* soldier = other.gameObject().GetComponent<AIEnemy>();
  if (!soldier) return;
  ObjectEvent event;
  event.actionUp = AIScript::AIActionUp::IDLE;
  event.actionDown = actionDown;
  event.lastTime = lastTime;
  event.nextPosition = nextPosition;
  event.type = type;
  soldier->Enqueue(AIScript::QueueIdex::ObjectEven, std::move(event));
  // With TriggerTime 2 the first soldier leaves 1 and the trigger stays; the second leaves 0, and
  // spent_ then bars later entries until the object is really gone.
  if (--TriggerTime > 0) return;
  spent_ = true;
  engine::Destroy(&gameObject());
}

void AIEvent::Reflect(engine::TypeInfo<AIEvent>& t) {
  t.Field("TriggerTime", &AIEvent::TriggerTime, "how many soldiers it still scripts")
      .Field("type", &AIEvent::type, "end of the event: TIME or POSTION")
      .Field("actionDown", &AIEvent::actionDown, "lower-body action of the event (the upper is IDLE)")
      .Field("lastTime", &AIEvent::lastTime, "seconds of a TIME event")
      .Field("nextPosition", &AIEvent::nextPosition, "target point of a POSTION event");
}
