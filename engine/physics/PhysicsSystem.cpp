/*
 * Runs rigid bodies, colliders, contact reports and ray casts on a Bullet world. A solid collider
 * under a body becomes a part of that body's compound shape; a static collider or a trigger gets a
 * collision object of its own. Each step copies transforms into Bullet, simulates once, writes
 * moved bodies back and reports contacts by comparing the touching pairs with the pairs known so
 * far. The state_ structs remember what Bullet was last told, so a sync can find what changed.
 * Bullet holds raw pointers to shapes and objects, so these must leave the world or be replaced
 * there before they are freed.
 */
#include "engine/physics/PhysicsSystem.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/DataNode.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

using detail::ToBt;
using detail::ToGlm;

namespace {

// What a Bullet object's user pointer is.
constexpr int kColliderObject = 1;
// The user pointer is untyped, so each cast of it must be chosen by this index; a Collider and a
// Rigidbody are not interchangeable there.
constexpr int kBodyObject = 2;
// Solid shapes this close count as touching, so a body resting on the ground stays in
// contact while the solver lets it float a hair above the surface.
constexpr float kContactSlop = 0.01f;
// Floor for radii and half extents, so that an object scaled to 0 along an axis still gets a shape
// with some thickness.
constexpr float kMinExtent = 1e-4f;
// Largest difference at which two poses count as equal: a distance for the origins, and the gap
// between 1 and the quaternions' dot product for the rotations.
constexpr float kPoseTolerance = 1e-5f;

// Both sides count equally: a bouncy bullet bounces off plain ground.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

// Builds the Bullet shape from world-unit dimensions. The caller must keep the result alive for as
// long as a collision object or compound points at it.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShapeDesc& d) {
  switch (d.kind) {
    case ColliderShape::Sphere:
      return std::make_unique<btSphereShape>(std::max(d.dims.x, kMinExtent));
    case ColliderShape::Capsule: {
      float radius = std::max(d.dims.x, kMinExtent);
      // The description counts the caps but Bullet wants only the straight part: radius 0.5 and
      // height 2 leave 1. A height below the diameter, such as 0.6, leaves 0, and the capsule
      // becomes a sphere of radius 0.5.
      float cylinder = std::max(d.dims.y - 2.0f * radius, 0.0f);
      int axis = static_cast<int>(d.dims.z);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case ColliderShape::Box:
    default: {
      btVector3 half(std::max(d.dims.x * 0.5f, kMinExtent), std::max(d.dims.y * 0.5f, kMinExtent),
                     std::max(d.dims.z * 0.5f, kMinExtent));
      auto box = std::make_unique<btBoxShape>(half);
      // Bullet's margin sits inside the box; keep it smaller than thin boxes.
      box->setMargin(std::min(btScalar(0.04), half[half.minAxis()] * btScalar(0.2)));
      return box;
    }
  }
}

// Tells whether a world point lies in or on a shape, by moving the point into the shape's frame.
// The ray test uses it to pass over colliders the ray starts in.
bool ShapeContains(const btCollisionShape& shape, const btTransform& pose, const btVector3& worldPoint) {
  btVector3 p = pose.invXform(worldPoint);
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      return std::fabs(p.x()) <= half.x() && std::fabs(p.y()) <= half.y() && std::fabs(p.z()) <= half.z();
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
      return p.length2() <= r * r;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      int axis = capsule.getUpAxis();
      btScalar h = capsule.getHalfHeight();
      btVector3 onSegment(0, 0, 0);
      // The nearest point on the capsule's inner segment: clamping the coordinate along the axis
      // to [-h, h] lets one distance test cover both the cylinder and the caps.
      onSegment[axis] = std::clamp(p[axis], -h, h);
      btScalar r = capsule.getRadius();
      return (p - onSegment).length2() <= r * r;
    }
    default:
      return false;
  }
}

// World pose of a collider's shape: its object's rotation, at its centre.
btTransform PoseOf(const Collider& c) {
  const Transform& t = c.transform();
  return btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(c.center())));
}

btTransform PoseOf(const Rigidbody& rb) {
  const Transform& t = rb.transform();
  return btTransform(ToBt(t.rotation()), ToBt(t.position()));
}

bool NearlyEqual(const btTransform& a, const btTransform& b) {
  if ((a.getOrigin() - b.getOrigin()).length2() > kPoseTolerance * kPoseTolerance) return false;
  btQuaternion qa = a.getRotation(), qb = b.getRotation();
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  return std::fabs(std::fabs(qa.dot(qb)) - 1.0f) <= kPoseTolerance;
}

// Zeroes the components frozen by the constraints. It serves for velocities, and with (1, 1, 1) as
// input it yields Bullet's factors: freezing position y gives (1, 0, 1).
glm::vec3 Masked(glm::vec3 v, RigidbodyConstraints c, bool angular) {
  auto x = angular ? RigidbodyConstraints::FreezeRotationX : RigidbodyConstraints::FreezePositionX;
  auto y = angular ? RigidbodyConstraints::FreezeRotationY : RigidbodyConstraints::FreezePositionY;
  auto z = angular ? RigidbodyConstraints::FreezeRotationZ : RigidbodyConstraints::FreezePositionZ;
  if (HasFlag(c, x)) v.x = 0.0f;
  if (HasFlag(c, y)) v.y = 0.0f;
  if (HasFlag(c, z)) v.z = 0.0f;
  return v;
}

// Accepts a layer name or an integer from 0 to 31. Other integers and other kinds of value give
// -1, which LoadSettings reports as an unknown layer.
int ReadLayer(const DataNode& n) {
  if (n.IsString()) return LayerMask::NameToLayer(n.AsString());
  if (n.IsInt() && n.AsInt() >= 0 && n.AsInt() < 32) return static_cast<int>(n.AsInt());
  return -1;
}

}  // namespace

// Layer matrix on the broadphase, plus the pairs Bullet must never form: two static
// objects, and two parts of one body.
class PhysicsSystem::OverlapFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // Both directions must allow the pair, group against mask and mask against group.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (o0->isStaticObject() && o1->isStaticObject()) return false;
    // A trigger under a body has that body as its owner, so it never pairs with the body's own
    // solid parts. Colliders without a body have a null owner and are not held back by this rule.
    const void* owner0 = OwnerOf(o0);
    return owner0 == nullptr || owner0 != OwnerOf(o1);
  }
};

namespace {

// Where a ray (origin o, unit direction d, in the shape's frame) enters a shape, within
// [0, maxT]. False when it misses or starts inside.
bool RayEnters(const btCollisionShape& shape, const btVector3& o, const btVector3& d, btScalar maxT, btScalar& t,
               btVector3& normal) {
  // Solves for the nearer root of the ray against a sphere. With radius 1 at the origin, a ray
  // from (-5, 0, 0) along +x has b = -5, c = 24 and disc = 1, so it enters at 5 - 1 = 4 with
  // normal (-1, 0, 0). A start in or on the sphere gives c <= 0 and no hit.
  auto sphere = [&](const btVector3& center, btScalar r, btScalar& hitT, btVector3& n) {
    btVector3 oc = o - center;
    btScalar b = oc.dot(d);
    btScalar c = oc.length2() - r * r;
    btScalar disc = b * b - c;
    if (c <= 0 || disc < 0) return false;
    hitT = -b - std::sqrt(disc);
    if (hitT < 0 || hitT > maxT) return false;
    n = (oc + d * hitT) / r;
    return true;
  };
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      // Slab test: the ray is inside the box while it is between both faces on all three axes, so
      // the latest entry and the earliest exit decide. With half size 1, a ray from (-5, 0, 0)
      // along +x has enter = 4 and leave = 6, and the x axis gives the normal (-1, 0, 0).
      btScalar enter = 0, leave = maxT;
      int axis = -1;
      for (int i = 0; i < 3; ++i) {
        // A ray parallel to a pair of faces would divide by zero. It either stays between them,
        // and the axis sets no limit, or it misses the box.
        if (std::fabs(d[i]) < btScalar(1e-12)) {
          if (o[i] < -half[i] || o[i] > half[i]) return false;
          continue;
        }
        btScalar t1 = (-half[i] - o[i]) / d[i];
        btScalar t2 = (half[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
          enter = t1;
          axis = i;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
      }
      if (axis < 0) return false;  // starts inside
      t = enter;
      normal.setValue(0, 0, 0);
      normal[axis] = d[axis] > 0 ? -1 : 1;
      return true;
    }
    case SPHERE_SHAPE_PROXYTYPE:
      return sphere(btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius(), t, normal);
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const int a = capsule.getUpAxis();
      const btScalar h = capsule.getHalfHeight();
      const btScalar r = capsule.getRadius();
      bool found = false;
      // First the curved side, solved in the plane across the axis by dropping the axis component.
      // What is left of the direction is no longer a unit vector, hence the division by qa.
      btVector3 op = o, dp = d;
      op[a] = 0;
      dp[a] = 0;
      btScalar qa = dp.length2(), qb = op.dot(dp), qc = op.length2() - r * r;
      // A ray along the axis, or one starting within the endless cylinder, cannot enter through
      // the side; only the caps below can be hit.
      if (qa > btScalar(1e-12) && qc > 0) {
        btScalar disc = qb * qb - qa * qc;
        if (disc >= 0) {
          btScalar side = (-qb - std::sqrt(disc)) / qa;
          // The cylinder was taken as endless, so the hit counts only where it lies on the
          // straight part.
          if (side >= 0 && side <= maxT && std::fabs(o[a] + d[a] * side) <= h) {
            t = side;
            normal = (op + dp * side) / r;
            found = true;
          }
        }
      }
      // Whole spheres can stand in for the half caps: their inner halves lie within the capsule,
      // so a hit there cannot come before the true entry. The smaller distance of side and caps
      // wins.
      for (btScalar end : {-h, h}) {
        btVector3 center(0, 0, 0);
        center[a] = end;
        btScalar capT = 0;
        btVector3 capN;
        if (sphere(center, r, capT, capN) && (!found || capT < t)) {
          t = capT;
          normal = capN;
          found = true;
        }
      }
      return found;
    }
    default:
      return false;
  }
}

}  // namespace

// Walks the broadphase along a ray and tests each candidate collider exactly (a body's
// compound part by part), filtered by the layer of each collider's own object.
class PhysicsSystem::RayCollector : public btBroadphaseRayCallback {
 public:
  struct Hit {
    Collider* collider = nullptr;
    btScalar distance = 0;
    btVector3 normal{0, 0, 0};
  };

  RayCollector(const PhysicsSystem& system, int mask, bool all, const btVector3& from, const btVector3& direction,
               btScalar length)
      : system_(system), mask_(static_cast<uint32_t>(mask)), all_(all), from_(from), direction_(direction) {
    for (int i = 0; i < 3; ++i) {
      // The broadphase's box test multiplies by the inverse direction; a very large number stands
      // in for the inverse of a zero component.
      m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = length;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() == kColliderObject) {
      if (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask_)
        Test(static_cast<Collider*>(object->getUserPointer()), object->getWorldTransform());
    } else if (object->getUserIndex() == kBodyObject) {
      // A body's compound is one broadphase entry whose group comes from the body's layer, while
      // each part may sit on an object with another layer. So the mask is checked per part,
      // against that part's own object.
      const auto& b = *static_cast<const Rigidbody*>(object->getUserPointer())->state_;
      for (size_t i = 0; i < b.children.size(); ++i)
        if (mask_ & (1u << b.children[i]->gameObject().layer()))
          Test(b.children[i], object->getWorldTransform() * b.compound->getChildTransform(static_cast<int>(i)));
    }
    return true;
  }

  std::vector<Hit> hits;

 private:
  void Test(Collider* c, const btTransform& pose) {
    if (c->isTrigger() && !system_.queriesHitTriggers_) return;
    if (ShapeContains(*c->state_->shape, pose, from_)) return;  // e.g. the shooter's own body
    // The pose holds rotation and translation but no scale, so the direction keeps unit length in
    // the shape's frame and the distance found there is also the world distance.
    btVector3 o = pose.invXform(from_);
    btVector3 d = pose.getBasis().transpose() * direction_;
    btScalar t = 0;
    btVector3 n;
    if (!RayEnters(*c->state_->shape, o, d, m_lambda_max, t, n)) return;
    Hit hit{c, t, pose.getBasis() * n};
    if (all_) {
      hits.push_back(hit);
    } else {
      // No comparison with the earlier hit is needed: RayEnters rejects anything beyond
      // m_lambda_max, so a hit that gets here is at least as near.
      hits.assign(1, hit);
      m_lambda_max = t;  // nothing farther can be the nearest
    }
  }

  const PhysicsSystem& system_;
  uint32_t mask_;
  bool all_;
  btVector3 from_, direction_;
};

// ---- world ----

PhysicsSystem::PhysicsSystem(World& world) : owner_(world) {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ =
      std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  world_->setGravity(ToBt(gravity_));
  // Static objects get their bounds updated when they move; only moving ones every step.
  world_->setForceUpdateAllAabbs(false);
  filter_ = std::make_unique<OverlapFilter>();
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // One row per layer and one bit per other layer; a set bit means the two collide, so at first
  // nothing is ignored.
  matrix_.fill(0xffffffffu);
  // These hooks are globals of Bullet, shared by all its worlds in the process. Bullet's own rule
  // multiplies, so bounciness 0.8 against 0 would give 0; the average gives 0.4.
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  gCalculateCombinedFrictionCallback = &AverageFriction;
}

PhysicsSystem::~PhysicsSystem() {
  // Components outliving the system must not reach back into a destroyed Bullet world.
  for (Collider* c : colliders_) {
    auto& s = *c->state_;
    // Only colliders with an object of their own (child < 0) were added to the world; parts of a
    // compound leave with their body below.
    if (s.placed && s.child < 0) world_->removeCollisionObject(s.object.get());
    s.placed = s.registered = false;
    s.body = nullptr;
  }
  for (Rigidbody* rb : bodies_) {
    world_->removeRigidBody(rb->state_->body.get());
    rb->state_->registered = false;
    rb->state_->children.clear();
  }
}

PhysicsSystem* PhysicsSystem::Current() {
  World* w = World::TryCurrent();
  return w ? w->GetSystem<PhysicsSystem>() : nullptr;
}

// The rigid body an object belongs to, used purely as an identity. For a collider's own object it
// is null when the collider is static.
const void* PhysicsSystem::OwnerOf(const btCollisionObject* object) {
  if (object->getUserIndex() == kBodyObject) return object->getUserPointer();
  if (object->getUserIndex() == kColliderObject)
    return static_cast<const Collider*>(object->getUserPointer())->state_->body;
  return nullptr;
}

// Reads gravity and the ignored layer pairs. A file that cannot be read or parsed returns false
// and changes nothing; a bad entry inside a good file is logged and skipped, and the others still
// apply.
bool PhysicsSystem::LoadSettings(const std::filesystem::path& file) {
  std::vector<uint8_t> bytes;
  if (!Resources::ReadFile(file, bytes)) {
    Log::Error("Physics settings '" + file.string() + "' cannot be read");
    return false;
  }
  std::string error;
  auto node = DataNode::ParseJson(std::string(bytes.begin(), bytes.end()), &error);
  if (!node || !node->IsObject()) {
    Log::Error("Physics settings '" + file.string() + "' are not a JSON object: " + error);
    return false;
  }
  for (const auto& [key, value] : node->AsObject()) {
    if (key == "gravity") {
      const auto& a = value.AsArray();
      if (a.size() != 3 || !a[0].IsNumber() || !a[1].IsNumber() || !a[2].IsNumber()) {
        Log::Error("Physics settings '" + file.string() + "': gravity must be three numbers (kept " +
                   std::to_string(gravity_.y) + " on y)");
        continue;
      }
      SetGravity({static_cast<float>(a[0].AsDouble()), static_cast<float>(a[1].AsDouble()),
                  static_cast<float>(a[2].AsDouble())});
    } else if (key == "ignoreLayerCollisions") {
      for (const DataNode& pair : value.AsArray()) {
        int l1 = pair.size() == 2 ? ReadLayer(pair.AsArray()[0]) : -1;
        int l2 = pair.size() == 2 ? ReadLayer(pair.AsArray()[1]) : -1;
        if (l1 < 0 || l2 < 0) {
          Log::Error("Physics settings '" + file.string() + "': " + pair.ToJson() +
                     " is not a pair of known layers (skipped)");
          continue;
        }
        IgnoreLayerCollision(l1, l2, true);
      }
    } else {
      Log::Warning("Physics settings '" + file.string() + "': unknown key '" + key + "' (skipped)");
    }
  }
  return true;
}

void PhysicsSystem::SetGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  world_->setGravity(ToBt(gravity));
  // Bodies opt out of Bullet's world gravity in ApplyBodySettings, so each needs the new value
  // itself. Waking them matters because a sleeping body would not react to the change.
  for (Rigidbody* rb : bodies_) {
    ApplyBodySettings(*rb);
    rb->state_->body->activate(true);
  }
}

void PhysicsSystem::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
    Log::Error("IgnoreLayerCollision: layers " + std::to_string(layer1) + " and " + std::to_string(layer2) +
               " must be in 0..31");
    return;
  }
  // Both rows are written to keep the matrix symmetric: ignoring 3 and 5 clears bit 5 of row 3 and
  // bit 3 of row 5.
  auto set = [&](int row, int column) {
    uint32_t bit = 1u << column;
    auto& r = matrix_[static_cast<size_t>(row)];
    r = ignore ? (r & ~bit) : (r | bit);
  };
  set(layer1, layer2);
  set(layer2, layer1);
  // Group and mask are handed to Bullet when an object is added, so objects already in the world
  // would keep the old ones.
  Refilter();
}

bool PhysicsSystem::GetIgnoreLayerCollision(int layer1, int layer2) const {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  return (matrix_[static_cast<size_t>(layer1)] & (1u << layer2)) == 0;
}

void PhysicsSystem::Refilter() {
  // Re-adding makes the broadphase drop the pairs the new filter forbids.
  for (Rigidbody* rb : bodies_) {
    RemoveBodyFromWorld(*rb);
    AddBodyToWorld(*rb);
  }
  for (Collider* c : colliders_) {
    auto& s = *c->state_;
    if (!s.placed || s.child >= 0) continue;
    world_->removeCollisionObject(s.object.get());
    AddObjectToWorld(*c);
  }
}

// Re-adds what was filed under the object's old layer: its body, and colliders on it with an
// object of their own. Compound parts are left alone, since they collide under their body's layer
// and rays read their layer afresh.
void PhysicsSystem::OnLayerChanged(GameObject& go) {
  if (auto it = bodyOf_.find(&go); it != bodyOf_.end()) {
    RemoveBodyFromWorld(*it->second);
    AddBodyToWorld(*it->second);
  }
  for (Collider* c : colliders_) {
    auto& s = *c->state_;
    if (&c->gameObject() != &go || !s.placed || s.child >= 0) continue;
    world_->removeCollisionObject(s.object.get());
    AddObjectToWorld(*c);
  }
}

// ---- registration ----

void PhysicsSystem::AddCollider(Collider& c) {
  if (!c.state_) c.state_ = std::make_unique<detail::ColliderState>();
  auto& s = *c.state_;
  if (s.registered) return;
  s.registered = true;
  colliders_.push_back(&c);
  ResolveAttachment(c);
}

void PhysicsSystem::RemoveCollider(Collider& c) {
  if (!c.state_ || !c.state_->registered) return;
  // The body is remembered before the state is cleared, because the exit reports still have to
  // name it. They go out last, when the collider is no longer in the world or the list, so
  // callbacks see it as gone.
  Rigidbody* body = c.state_->body;
  Unplace(c);
  c.state_->registered = false;
  c.state_->body = nullptr;
  std::erase(colliders_, &c);
  DeliverExitsOf(c, body);
}

// Puts a body into the world at its transform's pose. Its Bullet objects are made on the first
// call and kept through later disables; the mass of 1 given there is replaced by
// ApplyBodySettings.
void PhysicsSystem::AddBody(Rigidbody& rb) {
  if (!rb.state_) {
    rb.state_ = std::make_unique<detail::BodyState>();
    auto& b = *rb.state_;
    b.compound = std::make_unique<btCompoundShape>(false);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b.compound.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&rb);
    b.body->setUserIndex(kBodyObject);
  }
  auto& b = *rb.state_;
  if (b.registered) return;
  // There is one body per object: BodyAbove looks bodies up by object, and a second entry would
  // displace the first.
  if (bodyOf_.contains(&rb.gameObject())) {
    Log::Error("Rigidbody: '" + rb.gameObject().name() + "' already has a rigid body; the second one is ignored");
    return;
  }
  b.registered = true;
  bodies_.push_back(&rb);
  bodyOf_[&rb.gameObject()] = &rb;
  btTransform pose = PoseOf(rb);
  b.body->setWorldTransform(pose);
  // Setting the previous pose as well keeps the jump to the start position from counting as
  // motion.
  b.body->setInterpolationWorldTransform(pose);
  b.position = rb.transform().position();
  b.rotation = rb.transform().rotation();
  ApplyBodySettings(rb);
  b.body->setLinearVelocity(ToBt(Masked(rb.velocity_, rb.constraints_, false)));
  b.body->setAngularVelocity(ToBt(Masked(rb.angularVelocity_, rb.constraints_, true)));
  AddBodyToWorld(rb);
  // Colliders below are not moved over here; the next SyncAll sees the flag and attaches them to
  // the new body.
  attachmentsDirty_ = true;
}

void PhysicsSystem::RemoveBody(Rigidbody& rb) {
  if (!rb.state_ || !rb.state_->registered) return;
  auto& b = *rb.state_;
  // The velocities are saved in the component so that AddBody can restore them when the body is
  // enabled again.
  rb.velocity_ = ToGlm(b.body->getLinearVelocity());
  rb.angularVelocity_ = ToGlm(b.body->getAngularVelocity());
  RemoveBodyFromWorld(rb);
  // Its colliders find their new place (static, or a body further up) before the next step.
  for (Collider* c : colliders_) {
    auto& s = *c->state_;
    if (s.body != &rb) continue;
    if (s.placed && s.child < 0) world_->removeCollisionObject(s.object.get());
    s.placed = false;
    s.child = -1;
    s.body = nullptr;
  }
  b.children.clear();
  b.registered = false;
  std::erase(bodies_, &rb);
  if (auto it = bodyOf_.find(&rb.gameObject()); it != bodyOf_.end() && it->second == &rb) bodyOf_.erase(it);
  // This runs with an empty child list and registered already false, so it swaps in an empty
  // compound without putting the body back. The old compound pointed at shapes that the colliders
  // own and may now replace.
  RebuildCompound(rb);
  attachmentsDirty_ = true;
}

// Re-adding rather than just changing the settings lets AddBodyToWorld choose the activation state
// anew, which differs between kinematic and dynamic bodies.
void PhysicsSystem::ConfigureBody(Rigidbody& rb) {
  if (!rb.state_ || !rb.state_->registered) return;
  RemoveBodyFromWorld(rb);
  ApplyBodySettings(rb);
  AddBodyToWorld(rb);
}

// Copies the component's settings to the Bullet body. It must run again when the parts change,
// since the inertia is computed from the compound and the surface values come from its first part.
void PhysicsSystem::ApplyBodySettings(Rigidbody& rb) {
  auto& b = *rb.state_;
  btRigidBody& body = *b.body;
  int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (rb.isKinematic_) {
    body.setMassProps(0, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    // Bullet reads mass 0 as immovable, so a dynamic body always gets at least a tiny mass.
    btScalar mass = std::max(rb.mass_, 1e-7f);
    btVector3 inertia(0, 0, 0);
    // A body without solid parts keeps zero inertia, which Bullet treats as unable to turn under
    // torque.
    if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
  }
  // setMassProps marks a massless body static; a kinematic one must stay movable.
  body.setCollisionFlags(flags);
  body.updateInertiaTensor();
  RigidbodyConstraints c = rb.constraints_;
  body.setLinearFactor(ToBt(Masked(glm::vec3(1.0f), c, false)));
  body.setAngularFactor(ToBt(Masked(glm::vec3(1.0f), c, true)));
  // Bullet would otherwise overwrite the body's gravity with the world's when it is added, and
  // useGravity_ would have no effect.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(rb.useGravity_ && !rb.isKinematic_ ? ToBt(gravity_) : btVector3(0, 0, 0));
  // A Bullet body has one friction and one restitution for its whole compound; the first child
  // supplies both.
  if (!b.children.empty()) SetMaterial(body, *b.children.front());
}

void PhysicsSystem::AddBodyToWorld(Rigidbody& rb) {
  btRigidBody& body = *rb.state_->body;
  int layer = rb.gameObject().layer();
  world_->addRigidBody(&body, GroupOf(layer), MaskOf(layer));
  // A kinematic body is moved through its transform and must never fall asleep. The state is
  // forced because a plain set is ignored once deactivation is disabled, which would leave a body
  // switched back to dynamic awake for good.
  if (rb.isKinematic_)
    body.forceActivationState(DISABLE_DEACTIVATION);
  else
    body.forceActivationState(ACTIVE_TAG);
  body.activate(true);
}

void PhysicsSystem::RemoveBodyFromWorld(Rigidbody& rb) { world_->removeRigidBody(rb.state_->body.get()); }

void PhysicsSystem::AddObjectToWorld(Collider& c) {
  auto& s = *c.state_;
  int layer = c.gameObject().layer();
  world_->addCollisionObject(s.object.get(), GroupOf(layer), MaskOf(layer));
  // A trigger that moves with a body stays awake so that it meets static colliders; static
  // objects sleep so that two of them are never tested against each other.
  s.object->forceActivationState(s.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void PhysicsSystem::SetMaterial(btCollisionObject& object, const Collider& c) {
  object.setRestitution(c.bounciness_);
  object.setFriction(c.friction_);
}

// Finds the nearest registered body, starting at the object itself. Disabled bodies are not in the
// map, so a collider under one goes to a body further up or becomes static.
Rigidbody* PhysicsSystem::BodyAbove(const GameObject& go) const {
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (auto it = bodyOf_.find(&t->gameObject()); it != bodyOf_.end()) return it->second;
  return nullptr;
}

void PhysicsSystem::ResolveAttachment(Collider& c) {
  auto& s = *c.state_;
  Rigidbody* body = BodyAbove(c.gameObject());
  s.parent = c.transform().parent();
  // With the same body as before there is nothing to do; placing again would throw away Bullet's
  // cached contacts.
  if (s.placed && body == s.body) return;
  Unplace(c);
  Place(c, body);
}

// Gives a collider its form in Bullet. Solid under a body, it becomes a compound part with child
// >= 0; otherwise it gets its own object with child = -1, static without a body and kinematic for
// a trigger that moves with one. It must not be placed already, so callers run Unplace first.
void PhysicsSystem::Place(Collider& c, Rigidbody* body) {
  auto& s = *c.state_;
  s.body = body;
  // These copies record what Bullet is about to be given; SyncCollider compares against them to
  // find later changes.
  s.desc = c.Describe(c.transform().lossyScale());
  s.trigger = c.isTrigger_;
  s.bounciness = c.bounciness_;
  s.friction = c.friction_;
  auto shape = MakeShape(s.desc);
  if (body && !s.trigger) {
    // The shape is stored and the collider listed before the rebuild, which reads both and assigns
    // the child index.
    s.shape = std::move(shape);
    body->state_->children.push_back(&c);
    s.placed = true;
    RebuildCompound(*body);
    return;
  }
  if (!s.object) {
    s.object = std::make_unique<btCollisionObject>();
    s.object->setUserPointer(&c);
    s.object->setUserIndex(kColliderObject);
  }
  // The object is pointed at the new shape before the assignment below frees the old one.
  s.object->setCollisionShape(shape.get());
  s.shape = std::move(shape);
  int flags =
      s.object->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
  flags |= body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  s.object->setCollisionFlags(flags);
  SetMaterial(*s.object, c);
  s.object->setWorldTransform(PoseOf(c));
  s.object->setInterpolationWorldTransform(s.object->getWorldTransform());
  s.child = -1;
  s.placed = true;
  AddObjectToWorld(c);
}

// Undoes Place. For a compound part the rebuild also renumbers the remaining parts, so their child
// indices stay in step with the compound.
void PhysicsSystem::Unplace(Collider& c) {
  auto& s = *c.state_;
  if (!s.placed) return;
  s.placed = false;
  if (s.child < 0) {
    world_->removeCollisionObject(s.object.get());
  } else if (s.body) {
    std::erase(s.body->state_->children, &c);
    s.child = -1;
    RebuildCompound(*s.body);
  }
  s.child = -1;
}

// Builds a new compound from the child list, with each part's pose relative to the body. Parts go
// in list order, because Resolve turns Bullet's child index straight back into a position in that
// list.
void PhysicsSystem::RebuildCompound(Rigidbody& rb) {
  auto& b = *rb.state_;
  // Out of the world first: Bullet's cached pair algorithms point at the old compound.
  if (b.registered) RemoveBodyFromWorld(rb);
  auto compound = std::make_unique<btCompoundShape>(false);
  btTransform inverse = PoseOf(rb).inverse();
  for (size_t i = 0; i < b.children.size(); ++i) {
    auto& s = *b.children[i]->state_;
    s.child = static_cast<int>(i);
    compound->addChildShape(inverse * PoseOf(*b.children[i]), s.shape.get());
  }
  // The body switches to the new compound before the old one is freed by the move.
  b.body->setCollisionShape(compound.get());
  b.compound = std::move(compound);
  if (b.registered) {
    // New parts mean a new inertia, so the settings are applied again before the body returns to
    // the world.
    ApplyBodySettings(rb);
    AddBodyToWorld(rb);
  }
}

// ---- stepping ----

void PhysicsSystem::OnPhysics(float scaledDeltaTime) {
  float h = owner_.time().fixedDeltaTime;
  // Written as a negated comparison so that NaN falls back too, as do zero and negative steps,
  // which would keep the loop from making progress.
  if (!(h > 0.0f)) h = 0.02f;
  accumulator_ += scaledDeltaTime;
  int steps = 0;
  while (accumulator_ + 1e-9 >= h && steps < kMaxStepsPerFrame) {
    Step(h);
    accumulator_ -= h;
    ++steps;
  }
  // A frame too long to catch up drops the backlog instead of slowing every later frame.
  if (accumulator_ >= h) accumulator_ = std::fmod(accumulator_, static_cast<double>(h));
}

void PhysicsSystem::SyncTransforms() {
  SyncAll();
  // Moving objects otherwise get their bounds only inside a step; queries walk the bounds.
  world_->updateAabbs();
}

// One fixed step, in an order that matters: poses go in, velocities are noted before the solver
// changes them, and transforms are written back before the callbacks, so these see the new
// positions.
void PhysicsSystem::Step(float dt) {
  SyncAll();
  for (Rigidbody* rb : bodies_) rb->state_->stepVelocity = ToGlm(rb->state_->body->getLinearVelocity());
  // Zero substeps makes Bullet advance by exactly dt once, without its own accumulator; OnPhysics
  // already does that work.
  world_->stepSimulation(dt, 0, dt);
  ++stepCount_;
  WriteBack();
  ReportContacts();
}

// Brings Bullet up to date with the components. Attachments are settled before shapes and poses,
// because SyncCollider and UpdateChildPoses depend on which body a collider belongs to and on its
// child index.
void PhysicsSystem::SyncAll() {
  for (Rigidbody* rb : bodies_) SyncBody(*rb);
  for (Collider* c : colliders_) {
    auto& s = *c->state_;
    if (attachmentsDirty_ || !s.placed || s.parent != c->transform().parent()) ResolveAttachment(*c);
  }
  attachmentsDirty_ = false;
  // By index: a collider whose shape changed is placed again, which never adds or removes entries.
  for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
  for (Rigidbody* rb : bodies_) UpdateChildPoses(*rb);
}

void PhysicsSystem::SyncBody(Rigidbody& rb) {
  auto& b = *rb.state_;
  const Transform& t = rb.transform();
  glm::vec3 position = t.position();
  glm::quat rotation = t.rotation();
  if (rb.isKinematic_) {
    // Bullet derives the kinematic velocity from the previous pose, so bodies it pushes move.
    b.body->setWorldTransform(PoseOf(rb));
  } else if (position != b.position || rotation != b.rotation) {
    // A dynamic transform that differs from the last pose recorded was moved by hand. The body is
    // teleported there, with the previous pose set too so that the jump gives no speed, and woken.
    btTransform pose = PoseOf(rb);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->activate(true);
  }
  b.position = position;
  b.rotation = rotation;
}

void PhysicsSystem::SyncCollider(Collider& c) {
  auto& s = *c.state_;
  if (!s.placed) return;
  // The description includes the object's scale, so rescaling is caught here as well. Becoming a
  // trigger or solid can change the collider's form in Bullet, so both cases go through a full
  // placement, which also renews the material.
  if (c.Describe(c.transform().lossyScale()) != s.desc || c.isTrigger_ != s.trigger) {
    Rigidbody* body = s.body;
    Unplace(c);
    Place(c, body);
    return;
  }
  if (c.bounciness_ != s.bounciness || c.friction_ != s.friction) {
    s.bounciness = c.bounciness_;
    s.friction = c.friction_;
    // A compound part affects the body's material only when it is the first child, the rule
    // ApplyBodySettings follows.
    if (s.child < 0)
      SetMaterial(*s.object, c);
    else if (s.body && s.body->state_->children.front() == &c)
      SetMaterial(*s.body->state_->body, c);
  }
  // Compound parts have no world pose of their own; UpdateChildPoses handles them.
  if (s.child >= 0) return;
  btTransform pose = PoseOf(c);
  if (pose == s.object->getWorldTransform()) return;
  s.object->setWorldTransform(pose);
  // Static objects are left out of the bounds update of a step, so a moved one has to refresh its
  // own or rays and pairs would use the old place.
  if (!s.body) world_->updateSingleAabb(s.object.get());
}

// Applies a single collider's changed settings between steps. A static collider is finished after
// SyncCollider; one with a body also needs its local pose and the bounds that queries walk, which
// for a compound part are those of the whole body.
void PhysicsSystem::RefreshCollider(Collider& c) {
  SyncCollider(c);
  auto& s = *c.state_;
  if (!s.placed || !s.body) return;
  UpdateChildPoses(*s.body);
  world_->updateSingleAabb(s.child >= 0 ? static_cast<btCollisionObject*>(s.body->state_->body.get()) : s.object.get());
}

void PhysicsSystem::UpdateChildPoses(Rigidbody& rb) {
  auto& b = *rb.state_;
  if (b.children.empty()) return;
  btTransform inverse = PoseOf(rb).inverse();
  bool changed = false;
  for (size_t i = 0; i < b.children.size(); ++i) {
    btTransform local = inverse * PoseOf(*b.children[i]);
    // The local pose is computed from two world poses and picks up rounding noise as the body
    // moves; the tolerance keeps that noise from changing the compound each step.
    if (NearlyEqual(local, b.compound->getChildTransform(static_cast<int>(i)))) continue;
    b.compound->updateChildTransform(static_cast<int>(i), local, false);
    changed = true;
  }
  // The updates above skip the bounds, so one pass at the end covers all moved parts.
  if (changed) b.compound->recalculateLocalAabb();
}

void PhysicsSystem::WriteBack() {
  for (Rigidbody* rb : bodies_) {
    auto& b = *rb->state_;
    // Kinematic bodies take their pose from the transform, and a sleeping body has not moved.
    if (rb->isKinematic_ || !b.body->isActive()) continue;
    const btTransform& pose = b.body->getWorldTransform();
    Transform& t = rb->transform();
    t.SetPosition(ToGlm(pose.getOrigin()));
    if (!HasFlag(rb->constraints_, RigidbodyConstraints::FreezeRotation)) t.SetRotation(ToGlm(pose.getRotation()));
    // The pose is read back rather than copied from Bullet: a trip through a parent's transform
    // can round it, and SyncBody compares exactly, so the difference would look like a move by
    // hand.
    b.position = t.position();
    b.rotation = t.rotation();
  }
}

// ---- contacts ----

Collider* PhysicsSystem::Resolve(const btCollisionObject* object, int childIndex) const {
  if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  const auto& children = static_cast<const Rigidbody*>(object->getUserPointer())->state_->children;
  if (childIndex >= 0 && static_cast<size_t>(childIndex) < children.size())
    return children[static_cast<size_t>(childIndex)];
  return children.size() == 1 ? children.front() : nullptr;
}

glm::vec3 PhysicsSystem::VelocityOf(const Collider& c) const {
  Rigidbody* rb = c.state_->body;
  if (!rb) return glm::vec3(0.0f);
  // A kinematic body's velocity comes from this step's move; a dynamic one's from before the contact.
  if (rb->isKinematic_) return ToGlm(rb->state_->body->getLinearVelocity());
  return rb->state_->stepVelocity;
}

// Gathers the pairs touching now, compares them with active_ to form enter, stay and exit events,
// and only then calls the components. The phases are kept apart because a callback can alter
// colliders, bodies and active_ itself.
void PhysicsSystem::ReportContacts() {
  std::map<PairKey, Touch> now;
  int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      Collider* c0 = Resolve(m->getBody0(), p.m_index0);
      Collider* c1 = Resolve(m->getBody1(), p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      bool trigger = c0->state_->trigger || c1->state_->trigger;
      if (p.getDistance() > (trigger ? 0.0f : kContactSlop)) continue;
      Rigidbody* r0 = c0->state_->body;
      Rigidbody* r1 = c1->state_->body;
      // A trigger needs a body on one side; a solid contact a body that the solver moves.
      if (trigger ? (!r0 && !r1) : ((!r0 || r0->isKinematic_) && (!r1 || r1->isKinematic_))) continue;
      // The lower instance id comes first, so a pair has one key whichever way round Bullet lists
      // it: ids 7 and 3 give {3, 7}. Points from several manifolds of the pair gather in one
      // Touch.
      bool swap = c0->GetInstanceID() > c1->GetInstanceID();
      Collider* a = swap ? c1 : c0;
      Collider* b = swap ? c0 : c1;
      Touch& touch = now[{a->GetInstanceID(), b->GetInstanceID()}];
      touch.a = a;
      touch.b = b;
      touch.trigger = trigger;
      if (trigger) continue;
      ContactPoint cp;
      cp.point = ToGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
      // Bullet's normal points from body 1 toward body 0.
      cp.normal = ToGlm(p.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
      cp.thisCollider = a;
      cp.otherCollider = b;
      cp.separation = p.getDistance();
      touch.points.push_back(cp);
    }
  }

  std::vector<Event> events;
  auto makeEvent = [&](const PairKey& key, Phase phase, Collider* a, Collider* b, bool trigger) -> Event& {
    Event& e = events.emplace_back();
    e.key = key;
    e.phase = phase;
    e.a = a;
    e.b = b;
    e.bodyA = a ? a->state_->body : nullptr;
    e.bodyB = b ? b->state_->body : nullptr;
    e.trigger = trigger;
    return e;
  };
  auto enter = [&](const PairKey& key, Touch& t, Phase phase) {
    Event& e = makeEvent(key, phase, t.a, t.b, t.trigger);
    e.points = std::move(t.points);
    e.velocityA = VelocityOf(*t.a);
    e.velocityB = VelocityOf(*t.b);
  };
  auto exit = [&](const PairKey& key, const ActivePair& p) {
    makeEvent(key, Phase::Exit, p.a.get(), p.b.get(), p.trigger);
  };
  // Both maps are ordered by the pair's instance ids: reports follow creation order.
  auto it = now.begin();
  auto jt = active_.begin();
  // A merge walk over two sorted maps. If {1,2} and {2,3} touch now and {1,2} and {1,4} were
  // active, the events are stay {1,2}, exit {1,4}, enter {2,3}.
  while (it != now.end() || jt != active_.end()) {
    if (jt == active_.end() || (it != now.end() && it->first < jt->first)) {
      enter(it->first, it->second, Phase::Enter);
      ++it;
    } else if (it == now.end() || jt->first < it->first) {
      exit(jt->first, jt->second);
      ++jt;
    } else {
      // The pair still touches but changed between solid and trigger, so the old kind is ended and
      // the new kind begun, each through its own callbacks.
      if (it->second.trigger != jt->second.trigger) {
        exit(jt->first, jt->second);
        enter(it->first, it->second, Phase::Enter);
      } else {
        enter(it->first, it->second, Phase::Stay);
      }
      ++it;
      ++jt;
    }
  }

  // Callbacks may deactivate or destroy anything: every report checks that its pair is still
  // current, and a collider removed meanwhile has already had its exits reported.
  for (const Event& e : events) {
    auto found = active_.find(e.key);
    switch (e.phase) {
      case Phase::Enter:
        // An earlier callback may have removed one of the colliders; entering the pair then would
        // leave an entry in active_ that RemoveCollider has already passed by.
        if (!Registered(e.a.get()) || !Registered(e.b.get())) continue;
        active_[e.key] = {e.a, e.b, e.trigger};
        break;
      case Phase::Stay:
        if (found == active_.end() || found->second.trigger != e.trigger) continue;
        break;
      case Phase::Exit:
        if (found == active_.end() || found->second.trigger != e.trigger) continue;
        // Erased before delivery, so that a callback which removes one of these colliders does not
        // make DeliverExitsOf report the same exit again.
        active_.erase(found);
        break;
    }
    Deliver(e);
  }
}

// Tells whether a report should still go on between two callbacks. Exits have already left active_
// when they are delivered, so they count as live; the others need their pair to be active with the
// same kind.
bool PhysicsSystem::Live(const Event& e) const {
  if (e.phase == Phase::Exit) return true;
  auto found = active_.find(e.key);
  return found != active_.end() && found->second.trigger == e.trigger;
}

void PhysicsSystem::Deliver(const Event& e) {
  Collider* a = e.a.get();
  Collider* b = e.b.get();
  if (!a || !b) return;
  // The second side is skipped when a callback on the first one ended the contact.
  if (DeliverSide(e, *a, *b, true)) DeliverSide(e, *b, *a, false);
}

// Reports an event to the components on one collider's object and, where it is a different object,
// on its body's. Returns false as soon as the contact or a collider is gone, which stops the rest
// of the delivery.
bool PhysicsSystem::DeliverSide(const Event& e, Collider& self, Collider& other, bool selfIsA) {
  Rigidbody* selfBody = selfIsA ? e.bodyA.get() : e.bodyB.get();
  Rigidbody* otherBody = selfIsA ? e.bodyB.get() : e.bodyA.get();
  GameObject* targets[2] = {&self.gameObject(), nullptr};
  if (selfBody && &selfBody->gameObject() != targets[0]) targets[1] = &selfBody->gameObject();

  Collision collision;
  if (!e.trigger) {
    collision.collider = &other;
    collision.rigidbody = otherBody;
    collision.gameObject = otherBody ? &otherBody->gameObject() : &other.gameObject();
    collision.transform = &collision.gameObject->transform();
    // Velocity of the other side minus the own: A at (2, 0, 0) and B at rest give A's callbacks
    // (-2, 0, 0) and B's (2, 0, 0).
    collision.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    collision.contacts = e.points;
    // The points were recorded as A sees them, so for B the normals and the two colliders are
    // swapped.
    if (!selfIsA)
      for (ContactPoint& cp : collision.contacts) {
        cp.normal = -cp.normal;
        std::swap(cp.thisCollider, cp.otherCollider);
      }
  }

  for (GameObject* target : targets) {
    if (!target || !target->alive() || !target->activeInHierarchy()) continue;
    const auto& components = target->components();
    // Components added by a callback wait for the next report.
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
      Component* comp = components[i].get();
      if (!comp->alive()) continue;
      // Checked before each call, because the callback before it may have destroyed a collider or
      // ended the pair.
      if (!Live(e) || !self.alive() || !other.alive()) return false;
      switch (e.phase) {
        case Phase::Enter:
          if (e.trigger)
            comp->OnTriggerEnter(other);
          else
            comp->OnCollisionEnter(collision);
          break;
        case Phase::Stay:
          if (e.trigger)
            comp->OnTriggerStay(other);
          else
            comp->OnCollisionStay(collision);
          break;
        case Phase::Exit:
          if (e.trigger)
            comp->OnTriggerExit(other);
          else
            comp->OnCollisionExit(collision);
          break;
      }
      if (!target->activeInHierarchy()) break;
    }
  }
  return true;
}

// Reports the end of all contacts of a collider that has just been removed. The body is passed in
// because the collider's state no longer holds it.
void PhysicsSystem::DeliverExitsOf(Collider& c, Rigidbody* body) {
  if (owner_.shuttingDown()) {
    // During shutdown the pairs are dropped without callbacks.
    active_.clear();
    return;
  }
  // The pairs are taken out of active_ before any callback runs, since a callback may remove more
  // colliders and change the map during the walk.
  std::vector<std::pair<PairKey, ActivePair>> ended;
  const uint64_t id = c.GetInstanceID();
  for (auto it = active_.begin(); it != active_.end();) {
    if (it->first.a == id || it->first.b == id) {
      ended.emplace_back(*it);
      it = active_.erase(it);
    } else {
      ++it;
    }
  }
  // The collider's own object hears of it only when just the collider was switched off; an
  // object going inactive or being destroyed gets no further hooks.
  const bool ownSide = !c.enabled() && c.gameObject().activeInHierarchy();
  for (auto& [key, pair] : ended) {
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    if (!a || !b) continue;
    Event e;
    e.key = key;
    e.phase = Phase::Exit;
    e.a = a;
    e.b = b;
    e.trigger = pair.trigger;
    const bool cIsA = a == &c;
    Collider& other = cIsA ? *b : *a;
    // A body asleep on what just left must fall or move on.
    if (Rigidbody* rb = other.state_->body) rb->state_->body->activate(true);
    // The removed collider's side uses the passed body, the other side its current one.
    e.bodyA = cIsA ? body : a->state_->body;
    e.bodyB = cIsA ? b->state_->body : body;
    DeliverSide(e, other, c, !cIsA);
    if (ownSide && c.alive() && other.alive()) DeliverSide(e, c, other, cIsA);
  }
}

// ---- queries ----

namespace {
struct Ray {
  btVector3 from, to;
  float length = 0.0f;
  glm::vec3 origin{0.0f}, direction{0.0f};
};

// The broadphase walk needs an end point: an endless ray ends just past the world's bounds.
bool MakeRay(btBroadphaseInterface& broadphase, const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
             Ray& ray) {
  float len = glm::length(direction);
  if (!(len > 1e-12f) || !(maxDistance > 0.0f)) return false;
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  btVector3 o = ToBt(origin);
  // Picks the corner of the world's bounds farthest from the origin. With bounds 0 to 10 on each
  // axis and the origin at (3, 3, 3) it is (10, 10, 10), about 12.1 away, so an endless ray is cut
  // to about 13.1 while a limit of 5 stays 5.
  btVector3 corner((o.x() - lo.x() > hi.x() - o.x()) ? lo.x() : hi.x(),
                   (o.y() - lo.y() > hi.y() - o.y()) ? lo.y() : hi.y(),
                   (o.z() - lo.z() > hi.z() - o.z()) ? lo.z() : hi.z());
  float reach = (corner - o).length() + 1.0f;
  ray.origin = origin;
  // Callers may pass a direction of any length; normalizing it makes maxDistance and the reported
  // distances world units.
  ray.direction = direction / len;
  ray.length = std::min(maxDistance, reach);
  ray.from = o;
  ray.to = ToBt(origin + ray.direction * ray.length);
  return true;
}
}  // namespace

// Finds the nearest hit. The hit pointer may be null when only the yes or no matters, and it is
// not written on a miss. A zero direction or a distance that is not positive finds nothing.
bool PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                            RaycastHit* hit) {
  Ray ray;
  if (!MakeRay(*broadphase_, origin, direction, maxDistance, ray)) return false;
  RayCollector collector(*this, layerMask, false, ray.from, ToBt(ray.direction), ray.length);
  broadphase_->rayTest(ray.from, ray.to, collector);
  if (collector.hits.empty()) return false;
  if (hit) {
    const auto& h = collector.hits.front();
    hit->collider = h.collider;
    hit->distance = h.distance;
    hit->point = ray.origin + ray.direction * hit->distance;
    hit->normal = glm::normalize(ToGlm(h.normal));
  }
  return true;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance, int layerMask) {
  std::vector<RaycastHit> out;
  Ray ray;
  if (!MakeRay(*broadphase_, origin, direction, maxDistance, ray)) return out;
  // Collecting all hits leaves the ray's length alone, unlike the nearest-hit search, and they
  // arrive in the order of the broadphase walk, hence the sort.
  RayCollector collector(*this, layerMask, true, ray.from, ToBt(ray.direction), ray.length);
  broadphase_->rayTest(ray.from, ray.to, collector);
  // Ties by creation order, so the same scene always lists its hits the same way.
  std::sort(collector.hits.begin(), collector.hits.end(), [](const RayCollector::Hit& a, const RayCollector::Hit& b) {
    return a.distance != b.distance ? a.distance < b.distance
                                    : a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
  for (const auto& h : collector.hits) {
    RaycastHit& r = out.emplace_back();
    r.collider = h.collider;
    r.distance = h.distance;
    r.point = ray.origin + ray.direction * r.distance;
    r.normal = glm::normalize(ToGlm(h.normal));
  }
  return out;
}

}  // namespace engine
