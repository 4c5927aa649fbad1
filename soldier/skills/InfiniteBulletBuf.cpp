#include "soldier/skills/InfiniteBulletBuf.h"

#include "soldier/controller/PlayerProperty.h"

void InfiniteBulletBuf::Start() {
  BufBase::Start();
  if (PlayerProperty* property = CurrentPlayerProperty("InfiniteBulletBuf")) emitters = property->emitters;
}

bool InfiniteBulletBuf::Active() {
  if (!BufBase::Active()) return false;
  for (const auto& emitter : emitters) {
    if (!emitter) continue;
    emitter->currentAmmo = 65535;
  }
  return true;
}

void InfiniteBulletBuf::Deactive() {
  for (const auto& emitter : emitters) {
    if (!emitter) continue;
    emitter->currentAmmo = emitter->maxAmmo;
  }
}

void InfiniteBulletBuf::Reflect(engine::TypeInfo<InfiniteBulletBuf>& t) {
  t.Base<BufBase>().Field("emitters", &InfiniteBulletBuf::emitters, "the player's gun muzzles");
}
