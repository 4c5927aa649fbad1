#pragma once
// Beside the control manager on "VUIControl": puts the UI's renderers on the UI layer, the
// only layer the UI camera draws.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class VUIMeshManager : public engine::Component {
 public:
  int32_t layer = 0;

  // Called once by the root when it starts: unmoved, unrotated, unscaled, then UpdateLayer.
  void Initialize(int32_t uiLayer);
  // Moves every renderer on this object and its active descendants to `layer`. Objects that
  // are inactive now, or created later, keep the layer they were authored with.
  void UpdateLayer();

  static void Reflect(engine::TypeInfo<VUIMeshManager>& t) {
    t.Field("layer", &VUIMeshManager::layer, "the UI layer index, copied from the root");
  }
};
