#pragma once
// Base of the solid and trigger volumes the physics world sees. A collider moves with the
// nearest enabled Rigidbody on its object or above it; without one it is static.
#include <glm/glm.hpp>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;
class PhysicsSystem;
template <class T>
class TypeInfo;
namespace detail {
struct ColliderState;
}

enum class ColliderShape { Box, Sphere, Capsule };

// A collider's shape in world units, after its object's scale.
struct ColliderShapeDesc {
  ColliderShape kind = ColliderShape::Box;
  // Box: full size. Sphere: (radius, 0, 0). Capsule: (radius, height including caps, axis 0/1/2).
  glm::vec3 dims{0.0f};
  friend bool operator==(const ColliderShapeDesc&, const ColliderShapeDesc&) = default;
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Centre of the shape in the object's local space.
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);
  float friction() const { return friction_; }
  void SetFriction(float friction);

  // The rigid body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;

  // The shape for an object of this world scale.
  virtual ColliderShapeDesc Describe(const glm::vec3& lossyScale) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeInfo<Collider>& t);

 protected:
  // Gives the physics world the new settings now, so queries see them before the next step.
  void Changed();

  glm::vec3 center_{0.0f};
  bool isTrigger_ = false;
  float bounciness_ = 0.0f;
  float friction_ = 0.6f;

 private:
  friend class PhysicsSystem;
  std::unique_ptr<detail::ColliderState> state_;
};

}  // namespace engine
