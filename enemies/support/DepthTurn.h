#pragma once
// The turn of a stationary enemy that stands at another depth than the player: a share
// of maxDegrees per unit of dx / dz, where dx and dz run from the player to the enemy.
#include <cmath>

namespace depth_turn {

// Depths closer than this count as level: the share of a depth that is only rounding
// noise would spin the enemy by millions of degrees.
inline constexpr float kLevelDepth = 1e-3f;

// Level with the player the enemy turns a quarter toward him, or not at all when he stands
// right at it: never an endless or meaningless angle.
inline float Degrees(float dx, float dz, float maxDegrees) {
  if (std::abs(dz) >= kLevelDepth) return dx / dz * maxDegrees;
  if (dx > 0.0f) return 90.0f;
  if (dx < 0.0f) return -90.0f;
  return 0.0f;
}

}  // namespace depth_turn
