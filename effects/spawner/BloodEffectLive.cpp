/*
 * Counts a blood object's life down, then hands it to RecycleBlood.
 */
#include "effects/spawner/BloodEffectLive.h"

#include "effects/spawner/EffectSystem.h"

void BloodEffectLive::Update() {
  if (!CountDown()) return;
  if (EffectSystem* system = EffectSystem::Instance()) system->RecycleBlood(&gameObject());
}
