#pragma once
// The turn of a stationary enemy that stands at another depth than the player: a share
// of maxDegrees per unit of dx / dz, where dx and dz run from the player to the enemy.
#include <cmath>

namespace depth_turn {

// Level with the player (dz 0, or so small that the share overflows) the enemy turns a
// quarter toward him, or not at all when he stands right at it: never an endless angle.
inline float Degrees(float dx, float dz, float maxDegrees) {
  const float share = dx / dz * maxDegrees;
  if (dz != 0.0f && std::isfinite(share)) return share;
  if (dx > 0.0f) return 90.0f;
  if (dx < 0.0f) return -90.0f;
  return 0.0f;
}

}  // namespace depth_turn
