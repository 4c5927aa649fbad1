/*
 * Describes the box to the physics world as absolute scaled edge lengths, so a mirrored (negative)
 * scale still gives positive sizes.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/glm.hpp>

#include "engine/scene/Registry.h"

namespace engine {

ColliderShapeDesc BoxCollider::Describe(const glm::vec3& lossyScale) const {
  return {ColliderShape::Box, glm::abs(size_ * lossyScale)};
}

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = size;
  Changed();
}

void BoxCollider::Reflect(TypeInfo<BoxCollider>& t) {
  t.Base<Collider>().Field("size", &BoxCollider::size_, "edge lengths in the object's local space");
}

}  // namespace engine
