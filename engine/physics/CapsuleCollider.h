#pragma once
// A capsule volume: a cylinder with half-sphere caps along one local axis.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  // End to end, caps included.
  float height() const { return height_; }
  void SetHeight(float height);
  // 0 = x, 1 = y, 2 = z.
  int direction() const { return direction_; }
  void SetDirection(int direction);

  ColliderShapeDesc Describe(const glm::vec3& lossyScale) const override;
  static void Reflect(TypeInfo<CapsuleCollider>& t);

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
