/*
 * Converts a rectangle between local and world space by its two corners. UpdateRect stores the
 * world form and GetRectLocal reads it, so a region that moved needs UpdateRect before sprites use
 * it.
 */
#include "ui_toolkit/sprites/VUIRect.h"

#include <algorithm>

void VUIRect::UpdateRect() {
  const glm::mat4 m = transform().localToWorldMatrix();
  const glm::vec3 p1 = m * glm::vec4(rect.xMin(), rect.yMin(), 0.0f, 1.0f);
  const glm::vec3 p2 = m * glm::vec4(rect.xMax(), rect.yMax(), 0.0f, 1.0f);
  rectWorld = {p1.x, p1.y, p2.x - p1.x, p2.y - p1.y};
}

// A world rectangle at (100, 50) of size 20 x 8 becomes (10, 0, 20, 8) for an unscaled, unrotated
// object at (90, 50).
engine::Rect VUIRect::GetRectLocal(const engine::Transform& t) const {
  const glm::mat4 m = t.worldToLocalMatrix();
  const glm::vec3 q1 = m * glm::vec4(rectWorld.xMin(), rectWorld.yMin(), 0.0f, 1.0f);
  const glm::vec3 q2 = m * glm::vec4(rectWorld.xMax(), rectWorld.yMax(), 0.0f, 1.0f);
  return {q1.x, q1.y, q2.x - q1.x, q2.y - q1.y};
}

engine::Rect VUIRect::RectIntersect(const engine::Rect& a, const engine::Rect& b) {
  const float xMin = std::max(a.xMin(), b.xMin()), xMax = std::min(a.xMax(), b.xMax());
  const float yMin = std::max(a.yMin(), b.yMin()), yMax = std::min(a.yMax(), b.yMax());
  // For spans 0..10 and 20..30 the width would be -10 and is raised to 0.
  return {xMin, yMin, std::max(xMax - xMin, 0.0f), std::max(yMax - yMin, 0.0f)};
}

void VUIRect::Reflect(engine::TypeInfo<VUIRect>& t) {
  t.Field("Static", &VUIRect::Static, "false: the world rectangle follows the object every frame")
      .Field("rect", &VUIRect::rect, "the rectangle in the object's local space");
}
