/*
 * Writes two rate factors into each bound muzzle when the skill starts and sets both back to 1
 * when it ends. Start must run first, as it binds the list.
 */
#include "soldier/skills/ShootSpeedBuf.h"

#include "soldier/controller/PlayerProperty.h"

void ShootSpeedBuf::Start() {
  BufBase::Start();
  emitters.Bind(CurrentPlayerProperty("ShootSpeedBuf"));
}

bool ShootSpeedBuf::Active() {
  if (!BufBase::Active()) return false;
  for (const auto& emitter : emitters) {
    if (!emitter) continue;
    // Assigned, not multiplied, so repeated starts do not compound.
    emitter->frequencyRate = frequencyRate;
    emitter->BulletSpeedRate = bulletSpeedRate;
  }
  return true;
}

void ShootSpeedBuf::Deactive() {
  for (const auto& emitter : emitters) {
    if (!emitter) continue;
    emitter->frequencyRate = 1.0f;
    emitter->BulletSpeedRate = 1.0f;
  }
}

void ShootSpeedBuf::Reflect(engine::TypeInfo<ShootSpeedBuf>& t) {
  t.Base<BufBase>()
      .Field("frequencyRate", &ShootSpeedBuf::frequencyRate, "fire-period factor while running")
      .Field("bulletSpeedRate", &ShootSpeedBuf::bulletSpeedRate, "rocket speed factor while running");
}
