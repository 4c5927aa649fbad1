/*
 * Counts a dust object's life down, then hands it to RecycleDust.
 */
#include "effects/spawner/DustEffectLive.h"

#include "effects/spawner/EffectSystem.h"

void DustEffectLive::Update() {
  if (!CountDown()) return;
  if (EffectSystem* system = EffectSystem::Instance()) system->RecycleDust(&gameObject());
}
