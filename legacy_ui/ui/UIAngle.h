#pragma once
// Angles of the legacy controls: a point's direction around a centre in [0, 2*pi), 0 along +x.
#include <cmath>
#include <glm/glm.hpp>

namespace legacy_ui {

inline constexpr float kPi = 3.14159265f;
inline constexpr float kTwoPi = 6.2831855f;

// A zero offset gives 0.
inline float AngleAround(glm::vec2 centre, glm::vec2 point) {
  const float dx = point.x - centre.x;
  const float dy = point.y - centre.y;
  const float angle = std::atan2(dy, dx);
  return dy < 0.0f ? angle + kTwoPi : angle;
}

}  // namespace legacy_ui
