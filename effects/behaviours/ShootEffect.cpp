/*
 * Computes the local pose from absolute time instead of adding to it, so the swing does not drift
 * with the frame rate.
 */
#include "effects/behaviours/ShootEffect.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

void ShootEffect::Update() {
  float s = std::sin(frequency * engine::Time::time());
  // The whole local position or rotation is overwritten, so the other axes go to 0.
  if (type == EffectType::Distance)
    transform().SetLocalPosition({0.0f, distanceRange.y * s, 0.0f});
  else
    transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angleRange.y * s));
}

void ShootEffect::Reflect(engine::TypeInfo<ShootEffect>& t) {
  t.Field("type", &ShootEffect::type)
      .Field("angleRange", &ShootEffect::angleRange)
      .Field("distanceRange", &ShootEffect::distanceRange)
      .Field("frequency", &ShootEffect::frequency);
}
