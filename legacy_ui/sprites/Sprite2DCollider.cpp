/*
 * Works out an upright bound around each sprite's world position and compares the two, after
 * having stale sprites refresh their world shapes.
 */
#include "legacy_ui/sprites/Sprite2DCollider.h"

#include <algorithm>

namespace {
struct Bounds {
  glm::vec2 min, max;
};

// The upright box when unturned, else a square that holds the sprite at any angle.
Bounds BoundsOf(const Sprite2D& sprite) {
  const glm::vec2 p = sprite.WorldPosition();
  // Half the diagonal is at most about 0.71 of the longer side, so 0.75 covers any angle: 100 by
  // 40 reaches 75 each way.
  const glm::vec2 reach = sprite.WorldRotation() == 0.0f
                              ? sprite.Size() * 0.5f
                              : glm::vec2(0.75f * std::max(sprite.Size().x, sprite.Size().y));
  return {p - reach, p + reach};
}
}  // namespace

bool Sprite2DCollider::Collide(Sprite2D& sprite1, Sprite2D& sprite2, glm::vec2&) {
  if (sprite1.CollideInfoStale()) sprite1.CalculateCollideInfo();
  if (sprite2.CollideInfoStale()) sprite2.CalculateCollideInfo();
  const Bounds a = BoundsOf(sprite1);
  const Bounds b = BoundsOf(sprite2);
  // Bounds that only touch count as overlapping.
  if (std::max(a.min.x, b.min.x) > std::min(a.max.x, b.max.x) ||
      std::max(a.min.y, b.min.y) > std::min(a.max.y, b.max.y))
    return false;
  sprite1.CalculateCollideInfo();
  sprite2.CalculateCollideInfo();
  return false;
}
