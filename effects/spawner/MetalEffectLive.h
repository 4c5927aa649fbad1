#pragma once
// Life of a pooled metal effect: when it runs out the object goes back to the spawner's pool.
#include "effects/spawner/EffectLive.h"

class MetalEffectLive : public EffectLive {
 public:
  void Update() override;
  static void Reflect(engine::TypeInfo<MetalEffectLive>& t) { t.Base<EffectLive>(); }
};
