/*
 * Adds the configured events to the object's animation clips at start, once per object name, with
 * NameMap as the shared record.
 */
#include "audio/AudioEventInitial.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"

void AudioEventInitial::Start() {
  const std::string& objectName = gameObject().name();
  if (NameMap.count(objectName)) return;
  // The name is claimed before the records are read, so a record skipped below is not retried by
  // the next object of that name.
  NameMap.emplace(objectName, 0);
  auto* animation = GetComponent<engine::Animation>();
  for (const AudioEvent_KRV& record : audioEvents) {
    engine::AnimationState* state = animation ? animation->GetState(record.AnimationName) : nullptr;
    if (!state || !state->clip()) {
      engine::Log::Error("AudioEventInitial: '" + objectName + "' has no clip state '" + record.AnimationName +
                         "' for the event " + record.FuncationName + " " + record.param);
      continue;
    }
    state->clip()->AddEvent(record.FuncationName, record.Time, engine::Value(record.param));
  }
}
