#pragma once
// Swings its object on a sine: the local angle about z, or the local height. Only the
// second value of each range is used, as the amplitude.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ShootEffect : public engine::Component {
 public:
  enum class EffectType { Angle = 0, Distance = 1 };

  EffectType type = EffectType::Angle;
  glm::vec2 angleRange{-5.0f, 5.0f};
  glm::vec2 distanceRange{-0.2f, 0.2f};
  float frequency = 1.0f;

  void Update() override;

  static void Reflect(engine::TypeInfo<ShootEffect>& t);
};
