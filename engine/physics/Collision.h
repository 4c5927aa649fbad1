#pragma once
// What a contact callback is told about the other side of a contact.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// One point of a solid contact, seen from the collider that receives the report.
struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // points from the other collider toward this one
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
  float separation = 0.0f;  // negative while the shapes overlap
};

// A solid contact, handed to OnCollisionEnter/Stay/Exit. The pointers are valid for the call.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the rigid body the other collider moves with, or null
  GameObject* gameObject = nullptr;  // the other rigid body's object, else the other collider's
  Transform* transform = nullptr;    // that object's transform
  // Velocity of the other side relative to this one, taken before the step resolved the contact.
  glm::vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;  // empty in an exit report
};

}  // namespace engine
