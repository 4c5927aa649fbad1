/*
 * Counts a metal object's life down, then hands it to RecycleMetal.
 */
#include "effects/spawner/MetalEffectLive.h"

#include "effects/spawner/EffectSystem.h"

void MetalEffectLive::Update() {
  if (!CountDown()) return;
  if (EffectSystem* system = EffectSystem::Instance()) system->RecycleMetal(&gameObject());
}
