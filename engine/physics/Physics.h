#pragma once
// Queries and settings of the current world's physics: ray casts, gravity, the layer
// collision matrix.
#include <glm/glm.hpp>
#include <limits>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;  // valid for the frame it was returned in
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  // The hit collider's rigid body, or null.
  Rigidbody* rigidbody() const;
  // The rigid body's transform when there is one, else the collider's.
  Transform* transform() const;
  GameObject* gameObject() const;
};

class Physics {
 public:
  static constexpr int AllLayers = -1;
  // Every layer but "Ignore Raycast" (2).
  static constexpr int DefaultRaycastLayers = ~(1 << 2);
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // Nearest hit along the ray. Colliders that contain the origin are skipped, so a ray cast
  // from inside the caster's own body finds what lies beyond it.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);

  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& gravity);
  // Whether ray casts report trigger volumes (true by default).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Gives the physics world the transforms' current poses now instead of at the next step,
  // for a query right after moving objects by hand.
  static void SyncTransforms();
};

}  // namespace engine
