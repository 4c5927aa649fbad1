/*
 * Forwards clip events to the controller as named messages through one shared relay, and registers
 * the methods that receive them.
 */
#include "soldier/animation/AnimationPlayerAction.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

void AnimationPlayerAction::Relay(std::string_view method) const {
  // Without playerContral the event is logged and dropped, not kept for later.
  if (!playerContral) {
    engine::Log::Error(gameObject().name() + ": clip event " + std::string(method) + " has no playerContral to go to");
    return;
  }
  playerContral->SendMessage(method);
}

// KnifeAction is registered under its own name but relays "Knife", the name the controller must
// handle.
void AnimationPlayerAction::Reflect(engine::TypeInfo<AnimationPlayerAction>& t) {
  t.Field("playerContral", &AnimationPlayerAction::playerContral, "the soldier's controller")
      .Message("BeginJumpUp", &AnimationPlayerAction::BeginJumpUp)
      .Message("BeginDodgeMove", &AnimationPlayerAction::BeginDodgeMove)
      .Message("DodgeStop", &AnimationPlayerAction::DodgeStop)
      .Message("KnifeAction", &AnimationPlayerAction::KnifeAction);
}
