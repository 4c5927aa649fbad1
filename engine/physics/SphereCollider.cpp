/*
 * Turns a radius and the object's scale into a sphere description, and calls Changed when the
 * radius is set.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Registry.h"

namespace engine {

ColliderShapeDesc SphereCollider::Describe(const glm::vec3& lossyScale) const {
  glm::vec3 s = glm::abs(lossyScale);
  // Radius 0.5 at scale (1, -3, 2) gives 1.5; signs are dropped.
  return {ColliderShape::Sphere, {std::fabs(radius_) * std::max({s.x, s.y, s.z}), 0.0f, 0.0f}};
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  Changed();
}

void SphereCollider::Reflect(TypeInfo<SphereCollider>& t) {
  t.Base<Collider>().Field("radius", &SphereCollider::radius_, "radius before the object's scale");
}

}  // namespace engine
