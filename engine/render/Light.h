#pragma once
// A light of the scene. The lit shader takes the brightest directional light and the
// ambient colour; point and spot lights are kept for the game's flicker behaviours.
#include "engine/core/Math.h"
#include "engine/scene/Registry.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;

  static void Reflect(TypeInfo<Light>& t);
};

}  // namespace engine
