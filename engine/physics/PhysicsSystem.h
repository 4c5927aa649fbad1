#pragma once
// The physics world of one engine World, over Bullet: a Bullet object for every enabled
// collider and rigid body, fixed steps caught up to the scaled frame time, contact reports
// after each step and ray queries.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace engine {

namespace detail {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

// What the physics world holds for one enabled collider.
struct ColliderState {
  std::unique_ptr<btCollisionShape> shape;
  ColliderShapeDesc desc;  // what `shape` was built from
  // Its own Bullet object: a static collider, or a trigger that follows its body. Solid
  // colliders of a body live in the body's compound shape instead.
  std::unique_ptr<btCollisionObject> object;
  Rigidbody* body = nullptr;          // the registered body it moves with
  const Transform* parent = nullptr;  // its parent when the attachment was last resolved
  int child = -1;                     // index in the body's compound shape
  bool registered = false;
  bool placed = false;   // in the Bullet world, on its own or in a compound
  bool trigger = false;  // isTrigger when placed
  float bounciness = 0.0f;
  float friction = 0.0f;
};

// What the physics world holds for one enabled rigid body.
struct BodyState {
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<Collider*> children;  // solid colliders, in compound order
  bool registered = false;
  // The pose last read from or written to the transform: a different transform pose means
  // the object was moved by hand.
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 stepVelocity{0.0f};  // before the current step
};

}  // namespace detail

class PhysicsSystem final : public EngineSystem {
 public:
  static constexpr int kMaxStepsPerFrame = 20;

  explicit PhysicsSystem(World& world);
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  // The current world's physics, or null.
  static PhysicsSystem* Current();

  void OnPhysics(float scaledDeltaTime) override;
  void OnLayerChanged(GameObject& go) override;

  // Reads {"gravity": [x, y, z], "ignoreLayerCollisions": [[layer, layer], ...]} (layers by
  // name or index). False, with the error logged, when the file is unreadable.
  bool LoadSettings(const std::filesystem::path& file);

  const glm::vec3& gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& gravity);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;

  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask, RaycastHit* hit);
  std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     int layerMask);
  void SyncTransforms();

  // Fixed steps taken since the world started.
  int64_t stepCount() const { return stepCount_; }
  btDiscreteDynamicsWorld& bulletWorld() { return *world_; }

  // Called by the components when they become enabled or disabled.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void ConfigureBody(Rigidbody& rb);
  void RefreshCollider(Collider& c);

 private:
  struct PairKey {
    uint64_t a = 0, b = 0;  // instance ids, a < b
    friend auto operator<=>(const PairKey&, const PairKey&) = default;
  };
  struct Touch {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> points;  // seen from a
  };
  struct ActivePair {
    Ref<Collider> a, b;
    bool trigger = false;
  };
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    PairKey key;
    Phase phase = Phase::Enter;
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;  // what each collider moved with
    bool trigger = false;
    std::vector<ContactPoint> points;
    glm::vec3 velocityA{0.0f}, velocityB{0.0f};
  };
  class OverlapFilter;
  class RayCollector;

  void Step(float dt);
  void SyncAll();
  void SyncBody(Rigidbody& rb);
  void SyncCollider(Collider& c);
  void ResolveAttachment(Collider& c);
  void Place(Collider& c, Rigidbody* body);
  void Unplace(Collider& c);
  void RebuildCompound(Rigidbody& rb);
  void AddBodyToWorld(Rigidbody& rb);
  void RemoveBodyFromWorld(Rigidbody& rb);
  void AddObjectToWorld(Collider& c);
  void ApplyBodySettings(Rigidbody& rb);
  void UpdateChildPoses(Rigidbody& rb);
  void SetMaterial(btCollisionObject& object, const Collider& c);
  bool Registered(const Collider* c) const { return c && c->alive() && c->state_ && c->state_->registered; }
  static const void* OwnerOf(const btCollisionObject* object);
  void WriteBack();
  void ReportContacts();
  void Deliver(const Event& e);
  bool DeliverSide(const Event& e, Collider& self, Collider& other, bool selfIsA);
  void DeliverExitsOf(Collider& c, Rigidbody* body);
  bool Live(const Event& e) const;
  Rigidbody* BodyAbove(const GameObject& go) const;
  Collider* Resolve(const btCollisionObject* object, int childIndex) const;
  glm::vec3 VelocityOf(const Collider& c) const;
  int GroupOf(int layer) const { return static_cast<int>(1u << layer); }
  int MaskOf(int layer) const { return static_cast<int>(matrix_[static_cast<size_t>(layer)]); }
  void Refilter();

  World& owner_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<OverlapFilter> filter_;

  std::vector<Collider*> colliders_;  // registered, in registration order
  std::vector<Rigidbody*> bodies_;
  std::unordered_map<const GameObject*, Rigidbody*> bodyOf_;
  bool attachmentsDirty_ = false;

  std::map<PairKey, ActivePair> active_;  // pairs whose enter was reported and exit not yet

  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
  std::array<uint32_t, 32> matrix_;  // bit j of row i: layers i and j touch
  double accumulator_ = 0.0;
  int64_t stepCount_ = 0;
};

}  // namespace engine
