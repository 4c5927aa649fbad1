#pragma once
// A body the physics world moves: gravity, velocity, solid contacts. Colliders on its object
// and below it move with it. Kinematic bodies follow their transform and push others.
#include <glm/glm.hpp>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class PhysicsSystem;
template <class T>
class TypeInfo;
namespace detail {
struct BodyState;
}

// Flags; the values are the ones scene files write as numbers.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  // Set while the object is inactive, the velocity is kept and applied when it becomes active.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  // Radians per second.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);
  float mass() const { return mass_; }
  void SetMass(float mass);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeInfo<Rigidbody>& t);

 private:
  friend class PhysicsSystem;
  void Reconfigure();

  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  std::unique_ptr<detail::BodyState> state_;
};

}  // namespace engine
