/*
 * Overwrites the ammo counts at the start and again at the end, without remembering what was
 * loaded before.
 */
#include "soldier/skills/InfiniteBulletBuf.h"

#include "soldier/controller/PlayerProperty.h"

void InfiniteBulletBuf::Start() {
  BufBase::Start();
  emitters.Bind(CurrentPlayerProperty("InfiniteBulletBuf"));
}

bool InfiniteBulletBuf::Active() {
  if (!BufBase::Active()) return false;
  for (const auto& emitter : emitters) {
    if (!emitter) continue;
    // maxAmmo stays untouched because Deactive refills from it: 5 of 30 before the start becomes
    // 30 afterwards.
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

void InfiniteBulletBuf::Reflect(engine::TypeInfo<InfiniteBulletBuf>& t) { t.Base<BufBase>(); }
