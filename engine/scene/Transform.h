#pragma once
// Position, rotation and scale of an object and its place in the hierarchy. Left-handed,
// y up, x right, z into the screen; Euler angles in degrees, applied z, x, then y.
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
 public:
  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) { Place(localPosition_, p); }
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q) { Place(localRotation_, glm::normalize(q)); }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) { Place(localScale_, s); }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;

  glm::vec3 right() const;
  glm::vec3 up() const;
  glm::vec3 forward() const;
  void SetRight(const glm::vec3& v);
  void SetUp(const glm::vec3& v);
  void SetForward(const glm::vec3& v);

  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Child by path of names separated by '/', or null.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void DetachChildren();

  void Translate(const glm::vec3& delta, Space space = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
  void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
  void LookAt(const Transform& target, const glm::vec3& worldUp = {0, 1, 0}) { LookAt(target.position(), worldUp); }

  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
  glm::vec3 TransformVector(const glm::vec3& v) const;
  glm::vec3 InverseTransformVector(const glm::vec3& v) const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::mat4 localMatrix() const;

 private:
  friend class World;
  friend class GameObject;
  friend class SceneBuilder;
  void DetachFromParent();
  // The local values or the parent changed: what was worked out from them here and below is
  // stale. A transform whose caches are all stale has none fresh below it, so the walk stops
  // there (an animated skeleton marks each bone once a frame, not its whole subtree per bone).
  void Moved() {
    if (worldValid_ || rotationValid_) MarkSubtreeMoved();
  }
  void MarkSubtreeMoved();
  // Writes a local value; the same bits again (scripts that place an object where it is,
  // every frame) leave what was worked out from it standing.
  template <class V>
  void Place(V& field, const V& value) {
    if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
    field = value;
    Moved();
  }
  const glm::mat4& WorldMatrix() const;
  const glm::mat4& InverseWorldMatrix() const;
  const glm::quat& WorldRotation() const;

  // The world matrix, its inverse and the world rotation as last worked out: every drawn
  // object, every shot and every bone asks for them many times a frame, and each used to
  // multiply its whole chain of parents again. Worked out with the same products as before.
  mutable glm::mat4 world_{1.0f};
  mutable glm::mat4 inverseWorld_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool worldValid_ = false;
  mutable bool inverseValid_ = false;  // only while worldValid_
  mutable bool rotationValid_ = false;

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
