/*
 * Turns a capsule's radius, height and axis into world units for the physics world; setters store
 * raw values, and Describe makes them usable.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Registry.h"

namespace engine {

ColliderShapeDesc CapsuleCollider::Describe(const glm::vec3& lossyScale) const {
  // An out-of-range direction is clamped here, not in the setter: 5 acts as z, -1 as x.
  int axis = std::clamp(direction_, 0, 2);
  glm::vec3 s = glm::abs(lossyScale);
  // The caps stay round, so the larger cross scale wins: a y capsule of radius 0.5 and height 2 at
  // scale (2, 3, 4) becomes radius 2, height 6.
  float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  return {ColliderShape::Capsule,
          {std::fabs(radius_) * across, std::fabs(height_) * s[axis], static_cast<float>(axis)}};
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  Changed();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  Changed();
}

void CapsuleCollider::SetDirection(int direction) {
  direction_ = direction;
  Changed();
}

void CapsuleCollider::Reflect(TypeInfo<CapsuleCollider>& t) {
  t.Base<Collider>()
      .Field("radius", &CapsuleCollider::radius_, "radius before the object's scale")
      .Field("height", &CapsuleCollider::height_, "end to end, caps included")
      .Field("direction", &CapsuleCollider::direction_, "axis of the capsule: 0 x, 1 y, 2 z");
}

}  // namespace engine
