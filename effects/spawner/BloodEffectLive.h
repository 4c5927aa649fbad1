#pragma once
// Life of a pooled blood effect: when it runs out the object goes back to the spawner's pool.
#include "effects/spawner/EffectLive.h"

class BloodEffectLive : public EffectLive {
 public:
  void Update() override;
  static void Reflect(engine::TypeInfo<BloodEffectLive>& t) { t.Base<EffectLive>(); }
};
