#pragma once
// A sphere volume.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  // The largest scale axis scales the radius.
  ColliderShapeDesc Describe(const glm::vec3& lossyScale) const override;
  static void Reflect(TypeInfo<SphereCollider>& t);

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
