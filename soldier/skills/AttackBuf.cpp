#include "soldier/skills/AttackBuf.h"

#include "soldier/controller/PlayerProperty.h"

void AttackBuf::Start() {
  BufBase::Start();
  if (PlayerProperty* property = CurrentPlayerProperty("AttackBuf")) emitters = property->emitters;
}

bool AttackBuf::Active() {
  if (!BufBase::Active()) return false;
  for (const auto& emitter : emitters) {
    if (!emitter) continue;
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
  t.Base<BufBase>()
      .Field("emitters", &AttackBuf::emitters, "the player's gun muzzles")
      .Field("AttackBounds", &AttackBuf::AttackBounds, "added to the base damage factor 1");
}
