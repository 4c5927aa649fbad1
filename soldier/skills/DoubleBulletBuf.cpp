/*
 * Grows the magazines at a fresh start and shrinks them at the end by the same factor. applied_
 * carries that factor from Active to Deactive and tells a restart from a fresh start.
 */
#include "soldier/skills/DoubleBulletBuf.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "soldier/controller/PlayerProperty.h"

void DoubleBulletBuf::Start() {
  BufBase::Start();
  applied_ = 1;
  emitters.Bind(CurrentPlayerProperty("DoubleBulletBuf"));
}

bool DoubleBulletBuf::Active() {
  if (!BufBase::Active()) return false;
  int factor = Bouns;
  if (factor < 1) {
    // 0 would empty the magazines and make the end divide by zero.
    engine::Log::Error("DoubleBulletBuf: Bouns " + std::to_string(Bouns) +
                       " is below 1; the magazines stay as they are");
    factor = 1;
  }
  for (const auto& emitter : emitters) {
    if (!emitter) continue;
    if (applied_ == 1) {
      // Uses maxAmmo before the next line grows it: a size of 30 with factor 2 gives 60 rounds in
      // a magazine of 60.
      emitter->currentAmmo = factor * emitter->maxAmmo;
      emitter->maxAmmo = emitter->maxAmmo * factor;
    } else {
      emitter->currentAmmo = emitter->maxAmmo;
    }
  }
  if (applied_ == 1) applied_ = factor;
  return true;
}

void DoubleBulletBuf::Deactive() {
  for (const auto& emitter : emitters) {
    if (!emitter) continue;
    // Must come before maxAmmo shrinks: at 60 and factor 2, 45 rounds become 30 while 12 stay 12.
    emitter->currentAmmo = std::min(emitter->maxAmmo / applied_, emitter->currentAmmo);
    emitter->maxAmmo = emitter->maxAmmo / applied_;
  }
  applied_ = 1;
}

void DoubleBulletBuf::Reflect(engine::TypeInfo<DoubleBulletBuf>& t) {
  t.Base<BufBase>().Field("Bouns", &DoubleBulletBuf::Bouns, "magazine factor while running; 1 or more");
}
