#pragma once
// The legacy layers build their batch and camera objects from a clean transform, as children
// of the component that owns them.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace legacy_ui {

// Position 0, no rotation, scale 1.
inline void ResetTransform(engine::Transform& t) {
  t.SetPosition(glm::vec3(0.0f));
  t.SetRotation(engine::Quaternion::identity());
  t.SetLocalScale(glm::vec3(1.0f));
}

// A new object of that name under `parent`, keeping its local place.
inline engine::GameObject* CreateChild(engine::Transform& parent, const std::string& name) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->transform().SetParent(&parent, false);
  return child;
}

}  // namespace legacy_ui
