/*
 * Keeps a tree of local positions, rotations and scales and works out world values from it on
 * demand. Writers store a local value and mark the caches of the whole subtree stale; readers
 * rebuild a stale cache by asking the parent first, so the work climbs only as far as the nearest
 * fresh ancestor. World-space setters turn their argument into a local value through the parent.
 * Reparenting changes parent_ and the parent's child list together, then passes the new scene and
 * activity on to the World.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// m x (v, w), summed as glm sums it (the first two columns' products, the last two's, then
// the two sums), so the numbers are glm's; in floats, on the kept matrix, because every
// world position of the frame comes through here and unoptimised builds call each operator.
glm::vec3 Apply(const glm::mat4& m, const glm::vec3& v, float w) {
  // glm stores columns one after another, so a[12] to a[14] hold the translation: w = 1 adds it
  // (points), w = 0 drops it (vectors).
  const float* a = &m[0][0];
  const float x = v.x, y = v.y, z = v.z;
  return {(a[0] * x + a[4] * y) + (a[8] * z + a[12] * w), (a[1] * x + a[5] * y) + (a[9] * z + a[13] * w),
          (a[2] * x + a[6] * y) + (a[10] * z + a[14] * w)};
}
}  // namespace

glm::vec3 Transform::localEulerAngles() const { return Quaternion::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { Place(localRotation_, Quaternion::Euler(d)); }

glm::mat4 Transform::localMatrix() const {
  // Translation x rotation x scale written out: the same numbers as the three products, at a
  // fraction of the work (every drawn object asks for its chain of these each frame).
  const glm::mat3 r = glm::mat3_cast(localRotation_);
  glm::mat4 m(1.0f);
  // Scaling the columns equals multiplying by a scale matrix on the right: scale (2, 1, 1) doubles
  // column 0 alone.
  m[0] = glm::vec4(r[0] * localScale_.x, 0.0f);
  m[1] = glm::vec4(r[1] * localScale_.y, 0.0f);
  m[2] = glm::vec4(r[2] * localScale_.z, 0.0f);
  m[3] = glm::vec4(localPosition_, 1.0f);
  return m;
}

// Reading a child's cache freshens its parent's first, so a fresh child never sits under a stale
// parent. That is what lets Moved() stop at a stale transform.
void Transform::MarkSubtreeMoved() {
  worldValid_ = inverseValid_ = rotationValid_ = false;
  for (Transform* child : children_) child->Moved();
}

const glm::mat4& Transform::WorldMatrix() const {
  if (!worldValid_) {
    world_ = parent_ ? parent_->WorldMatrix() * localMatrix() : localMatrix();
    worldValid_ = true;
    // The kept inverse belonged to the matrix just replaced.
    inverseValid_ = false;
  }
  return world_;
}

const glm::mat4& Transform::InverseWorldMatrix() const {
  // Must come before the test below: rebuilding the world matrix clears inverseValid_.
  const glm::mat4& world = WorldMatrix();
  if (!inverseValid_) {
    inverseWorld_ = glm::inverse(world);
    inverseValid_ = true;
  }
  return inverseWorld_;
}

const glm::quat& Transform::WorldRotation() const {
  if (!rotationValid_) {
    // Multiplied from rotations alone, because the world matrix also carries scale, which would
    // have to be taken out again.
    worldRotation_ = parent_ ? parent_->WorldRotation() * localRotation_ : localRotation_;
    rotationValid_ = true;
  }
  return worldRotation_;
}

glm::mat4 Transform::localToWorldMatrix() const { return WorldMatrix(); }

glm::mat4 Transform::worldToLocalMatrix() const { return InverseWorldMatrix(); }

// A local position is given in the parent's space, so the parent's matrix is enough and this
// transform's own need not be built.
glm::vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

// Takes the point back into the parent's space: under an unrotated parent at x = 10 with scale 2,
// world x = 14 is stored as local x = 2.
void Transform::SetPosition(const glm::vec3& p) {
  Place(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p);
}

glm::quat Transform::rotation() const { return WorldRotation(); }

// World rotation is parent x local, so local is inverse(parent) x world. Normalizing keeps
// rounding errors from building up over repeated sets.
void Transform::SetRotation(const glm::quat& q) {
  Place(localRotation_, glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q));
}

glm::vec3 Transform::eulerAngles() const { return Quaternion::ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(Quaternion::Euler(d)); }

// A per-axis product that leaves rotation out. Under a turned child of an unevenly scaled parent
// the true result is a skew, which three numbers cannot hold.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }

static glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
  // The quaternion (1 + dot, cross) normalized is the shortest turn from a to b: for x to y, dot
  // is 0 and cross is (0, 0, 1), giving 90 degrees about z.
  glm::vec3 a = Vector3::Normalized(from), b = Vector3::Normalized(to);
  float d = glm::dot(a, b);
  if (d > 0.999999f) return Quaternion::identity();
  // Opposite directions have a zero cross product and no single shortest arc, so this makes a half
  // turn about some perpendicular axis: from the x axis, or from the y axis when a itself lies
  // along x.
  if (d < -0.999999f) {
    glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), a);
    return glm::angleAxis(Mathf::PI, glm::normalize(axis));
  }
  glm::vec3 c = glm::cross(a, b);
  return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

// The arc starts at the world axis, not at the current orientation, so any earlier roll about v is
// lost.
void Transform::SetRight(const glm::vec3& v) { SetRotation(FromToRotation(glm::vec3(1, 0, 0), v)); }
void Transform::SetUp(const glm::vec3& v) { SetRotation(FromToRotation(glm::vec3(0, 1, 0), v)); }
void Transform::SetForward(const glm::vec3& v) { SetRotation(Quaternion::LookRotation(v, glm::vec3(0, 1, 0))); }

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Each part is looked up among the living direct children, and the first match is final, with no
// return to a later sibling of the same name. Empty parts are skipped, so "/a//b" equals "a/b",
// and an empty path gives this transform itself, which World::Find relies on for a path that names
// only a root.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : current->children_)
      if (c->gameObject().alive() && c->gameObject().name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

// Counts the transform itself as its own child, so SetParent's check also refuses making an object
// its own parent.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  list.erase(std::find(list.begin(), list.end(), this));
  // Clamped after the erase, so the size is now the last valid place: of 4 children 3 remain, and
  // any index above 3 becomes 3. SetAsLastSibling depends on this.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
  // SetParent erases from children_ as it goes, so the loop needs its own copy.
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

// Leaves the local values as they are, so the world pose changes unless the caller restores it.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& list = parent_->children_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  parent_ = nullptr;
  Moved();
  gameObject().HierarchyChanged();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) {
    Log::Error("SetParent: '" + gameObject().name() + "' cannot become a child of its own descendant");
    return;
  }
  GameObject& go = gameObject();
  bool wasActive = go.activeInHierarchy();
  // Read before detaching, while the old chain of parents still defines the world pose.
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();
  DetachFromParent();
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(this);
    Moved();
    go.HierarchyChanged();
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Dividing by the parent's scale restores the old one: world 2 under a parent of 4 gives local
    // 0.5. An axis the parent flattens to 0 cannot be restored and gets 0.
    localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                            ps.z != 0 ? worldScale.z / ps.z : 0);
    // The scale was written directly, not through Place, so the caches must be marked here.
    Moved();
  }
  World& w = go.world();
  // A tree belongs to its root's scene; one that becomes a root joins the active scene. This and
  // the pose are settled before the hooks below run.
  w.SetSceneOfTree(go, parent_ ? parent_->gameObject().scene() : &w.activeScene());
  bool nowActive = go.activeInHierarchy();
  if (wasActive != nowActive) w.PropagateActive(go, nowActive);
}

void Transform::Translate(const glm::vec3& delta, Space space) {
  // In Self space the step is turned but not scaled, so its length stays in world units.
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
  glm::quat q = Quaternion::Euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
  glm::quat q = Quaternion::AngleAxis(degrees, axis);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 d = target - position();
  // A target at this position gives no direction, so the rotation stays.
  if (glm::length(d) < 1e-6f) return;
  SetRotation(Quaternion::LookRotation(d, worldUp));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const { return Apply(WorldMatrix(), p, 1.0f); }
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const { return Apply(InverseWorldMatrix(), p, 1.0f); }
// Directions are only turned and keep their length, while vectors below also take the scale.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
glm::vec3 Transform::TransformVector(const glm::vec3& v) const { return Apply(WorldMatrix(), v, 0.0f); }
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const { return Apply(InverseWorldMatrix(), v, 0.0f); }

}  // namespace engine
