#pragma once
// Fades the "_AlphaValue" of the object's own material from its start value until it
// passes -0.1; every re-enabling starts the fade again.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Material;
}

class ChangeAlphaFade : public engine::Component {
 public:
  float ChangeTime = 1.0f;
  engine::Material* mat = nullptr;  // the renderer's own instance; lives as long as the renderer
  float _AlphaValue = 1.0f;
  float alphaValue = 1.0f;

  void OnEnable() override { alphaValue = _AlphaValue; }
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<ChangeAlphaFade>& t) {
    t.Field("ChangeTime", &ChangeAlphaFade::ChangeTime).Field("_AlphaValue", &ChangeAlphaFade::_AlphaValue);
  }
};
