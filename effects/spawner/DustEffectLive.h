#pragma once
// Life of a pooled dust effect: when it runs out the object goes back to the spawner's pool.
#include "effects/spawner/EffectLive.h"

class DustEffectLive : public EffectLive {
 public:
  void Update() override;
  static void Reflect(engine::TypeInfo<DustEffectLive>& t) { t.Base<EffectLive>(); }
};
