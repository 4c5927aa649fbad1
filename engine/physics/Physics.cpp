/*
 * Forwards static calls to the PhysicsSystem of the current world, looked up anew on each call.
 * Without a world or a system, queries find nothing, setters do nothing and getters answer with a
 * default. A RaycastHit stores the collider and derives its body, transform and object on demand.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const {
  // For a collider on a child object this gives the body's transform, so gameObject() also names
  // the object that moves as a whole.
  if (Rigidbody* rb = rigidbody()) return &rb->transform();
  return collider ? &collider->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
  Transform* t = transform();
  return t ? &t->gameObject() : nullptr;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
  PhysicsSystem* p = PhysicsSystem::Current();
  // The hit is filled in only when something was found; after a miss it keeps its former contents.
  return p && p->Raycast(origin, direction, maxDistance, layerMask, &hit);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit) {
  return Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask) {
  PhysicsSystem* p = PhysicsSystem::Current();
  return p && p->Raycast(origin, direction, maxDistance, layerMask, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask) {
  PhysicsSystem* p = PhysicsSystem::Current();
  return p ? p->RaycastAll(origin, direction, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

glm::vec3 Physics::gravity() {
  PhysicsSystem* p = PhysicsSystem::Current();
  return p ? p->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const glm::vec3& gravity) {
  if (PhysicsSystem* p = PhysicsSystem::Current()) p->SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
  PhysicsSystem* p = PhysicsSystem::Current();
  // With no system to ask, the answer is the default, true.
  return !p || p->queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
  if (PhysicsSystem* p = PhysicsSystem::Current()) p->SetQueriesHitTriggers(hit);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (PhysicsSystem* p = PhysicsSystem::Current()) p->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  PhysicsSystem* p = PhysicsSystem::Current();
  return p && p->GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::SyncTransforms() {
  if (PhysicsSystem* p = PhysicsSystem::Current()) p->SyncTransforms();
}

}  // namespace engine
