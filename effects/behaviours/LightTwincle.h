#pragma once
// Flickers the light on its object: lit for one half of each cycle, dark for the other.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

namespace engine {
class Light;
}

class LightTwincle : public engine::Component {
 public:
  float frequency = 30.0f;
  float circle = 0.0f;
  float time = 0.0f;
  engine::Ref<engine::Light> m_light;

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<LightTwincle>& t) { t.Field("frequency", &LightTwincle::frequency); }
};
