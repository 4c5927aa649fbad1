#pragma once
// Makes a missile launcher's "Fire" clip loop from a clip event of its animation.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class MissilePlayLoop : public engine::Component {
 public:
  void PlayMissileLoop();

  static void Reflect(engine::TypeInfo<MissilePlayLoop>& t) {
    t.Message("PlayMissileLoop", &MissilePlayLoop::PlayMissileLoop);
  }
};
