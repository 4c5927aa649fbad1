/*
 * Writes a damage factor to the player's muzzles at the start and puts 1 back at the end.
 */
#include "soldier/skills/AttackBuf.h"

#include "soldier/controller/PlayerProperty.h"

void AttackBuf::Start() {
  BufBase::Start();
  emitters.Bind(CurrentPlayerProperty(LogName()));
}

bool AttackBuf::Active() {
  if (!BufBase::Active()) return false;
  for (const auto& emitter : emitters) {
    if (!emitter) continue;
    // Assigned rather than multiplied, so a restart while running does not stack: AttackBounds 1
    // gives 2 each time.
    emitter->AttackBonus = AttackBounds + 1.0f;
  }
  return true;
}

void AttackBuf::Deactive() {
  for (const auto& emitter : emitters) {
    if (!emitter) continue;
    emitter->AttackBonus = 1.0f;
  }
}

void AttackBuf::Reflect(engine::TypeInfo<AttackBuf>& t) {
  t.Base<BufBase>().Field("AttackBounds", &AttackBuf::AttackBounds, "added to the base damage factor 1");
}
