/*
 * Keeps a body's settings and forwards them to the physics engine while the body is in the
 * simulation. The fields hold the values while no registered body exists; once state_ is
 * registered, velocity reads come from the live body and writes go to both. OnEnable and OnDisable
 * hand the component to PhysicsSystem, and the other setters store their value and then call
 * Reconfigure.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Registry.h"

namespace engine {

using detail::ToBt;
using detail::ToGlm;

namespace {
// Zeroes the components whose flag is set in c. With constraints 20 (4 + 16), the position flags
// clear only y of a velocity and the rotation flags clear only x of a spin.
glm::vec3 Frozen(glm::vec3 v, RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
  if (HasFlag(c, x)) v.x = 0.0f;
  if (HasFlag(c, y)) v.y = 0.0f;
  if (HasFlag(c, z)) v.z = 0.0f;
  return v;
}
}  // namespace

Rigidbody::Rigidbody() = default;
// Defined here because the header only forward-declares detail::BodyState, and unique_ptr needs
// the complete type to destroy it.
Rigidbody::~Rigidbody() = default;

glm::vec3 Rigidbody::velocity() const {
  if (state_ && state_->registered) return ToGlm(state_->body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  velocity_ = Frozen(velocity, constraints_, RigidbodyConstraints::FreezePositionX,
                     RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ);
  if (!state_ || !state_->registered) return;
  state_->body->setLinearVelocity(ToBt(velocity_));
  // A sleeping body is not simulated, so it must be woken for the new velocity to take effect.
  state_->body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (state_ && state_->registered) return ToGlm(state_->body->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  angularVelocity_ = Frozen(velocity, constraints_, RigidbodyConstraints::FreezeRotationX,
                            RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
  if (!state_ || !state_->registered) return;
  state_->body->setAngularVelocity(ToBt(angularVelocity_));
  state_->body->activate(true);
}

void Rigidbody::SetMass(float mass) {
  mass_ = mass;
  Reconfigure();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  Reconfigure();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  Reconfigure();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  // constraints_ is stored first, so feeding the current velocities back through the setters
  // strips the newly frozen axes.
  SetVelocity(velocity());
  SetAngularVelocity(angularVelocity());
  Reconfigure();
}

void Rigidbody::Reconfigure() {
  if (!state_ || !state_->registered) return;
  if (auto* physics = gameObject().world().GetSystem<PhysicsSystem>()) physics->ConfigureBody(*this);
}

void Rigidbody::OnEnable() {
  if (auto* physics = gameObject().world().GetSystem<PhysicsSystem>()) physics->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (auto* physics = gameObject().world().GetSystem<PhysicsSystem>()) physics->RemoveBody(*this);
}

void Rigidbody::Reflect(TypeInfo<Rigidbody>& t) {
  // These bind to the members, not the setters, so a write through them runs neither Frozen nor
  // Reconfigure.
  t.Field("mass", &Rigidbody::mass_, "kilograms")
      .Field("useGravity", &Rigidbody::useGravity_, "falls under Physics gravity")
      .Field("isKinematic", &Rigidbody::isKinematic_, "follows its transform and pushes others, never pushed")
      .Field("constraints", &Rigidbody::constraints_, "frozen axes: RigidbodyConstraints flags, by number or name")
      .Field("velocity", &Rigidbody::velocity_, "starting velocity, units per second")
      .Field("angularVelocity", &Rigidbody::angularVelocity_, "starting spin, radians per second");
}

}  // namespace engine
