/*
 * Connects a collider component to the world's PhysicsSystem. Enabling registers the collider and
 * disabling removes it; in between, each setter stores its value and calls Changed() to hand it
 * over at once.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Registry.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const {
  // Once placed, the body the physics world really uses is the answer. Before that, the walk up
  // the parents finds the nearest enabled one, starting at the collider's own object.
  if (state_ && state_->registered && state_->placed) return state_->body;
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  Changed();
}

void Collider::SetCenter(const glm::vec3& center) {
  center_ = center;
  Changed();
}

void Collider::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  Changed();
}

void Collider::SetFriction(float friction) {
  friction_ = friction;
  Changed();
}

void Collider::Changed() {
  // Values set before registration need no push, since AddCollider reads the fields when it places
  // the collider.
  if (!state_ || !state_->registered) return;
  if (auto* physics = gameObject().world().GetSystem<PhysicsSystem>()) physics->RefreshCollider(*this);
}

void Collider::OnEnable() {
  if (auto* physics = gameObject().world().GetSystem<PhysicsSystem>()) physics->AddCollider(*this);
}

void Collider::OnDisable() {
  if (auto* physics = gameObject().world().GetSystem<PhysicsSystem>()) physics->RemoveCollider(*this);
}

void Collider::Reflect(TypeInfo<Collider>& t) {
  t.Field("center", &Collider::center_, "centre of the shape in the object's local space")
      .Field("isTrigger", &Collider::isTrigger_, "reports overlaps instead of taking part in solid contacts")
      .Field("bounciness", &Collider::bounciness_, "0 no bounce .. 1 full bounce, averaged with the other side")
      .Field("friction", &Collider::friction_, "sliding friction, averaged with the other side");
}

}  // namespace engine
