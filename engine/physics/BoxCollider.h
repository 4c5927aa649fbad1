/*
 * Stores the local edge lengths, a unit cube by default, from which Describe derives the box in
 * world units.
 */
#pragma once
// A box volume.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);

  ColliderShapeDesc Describe(const glm::vec3& lossyScale) const override;
  static void Reflect(TypeInfo<BoxCollider>& t);

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace engine
