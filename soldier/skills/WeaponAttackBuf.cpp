/*
 * Raises AttackBonus on the bound muzzles when the skill starts and returns it to 1 when it ends.
 */
#include "soldier/skills/WeaponAttackBuf.h"

#include "soldier/controller/PlayerProperty.h"

void WeaponAttackBuf::Start() {
  BufBase::Start();
  emitters.Bind(CurrentPlayerProperty("WeaponAttackBuf"));
}

bool WeaponAttackBuf::Active() {
  if (!BufBase::Active()) return false;
  for (const auto& emitter : emitters) {
    if (!emitter) continue;
    // An AttackBounds of 0.5 gives a factor of 1.5, whatever the factor was before.
    emitter->AttackBonus = AttackBounds + 1.0f;
  }
  return true;
}

void WeaponAttackBuf::Deactive() {
  for (const auto& emitter : emitters) {
    if (!emitter) continue;
    emitter->AttackBonus = 1.0f;
  }
}

void WeaponAttackBuf::Reflect(engine::TypeInfo<WeaponAttackBuf>& t) {
  t.Base<BufBase>().Field("AttackBounds", &WeaponAttackBuf::AttackBounds, "added to the base damage factor 1");
}
