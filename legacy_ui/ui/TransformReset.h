#pragma once
// The legacy layers build their batch and camera objects from a clean transform.
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace legacy_ui {

// Position 0, no rotation, scale 1.
inline void ResetTransform(engine::Transform& t) {
  t.SetPosition(glm::vec3(0.0f));
  t.SetRotation(engine::Quaternion::identity());
  t.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace legacy_ui
