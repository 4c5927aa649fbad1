#pragma once
// One arm of a model and the hand's pose relative to the gun: data for an arm-aiming pass
// that bends the arms toward the gun. Nothing reads it yet.
#include <glm/glm.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

struct AimArm {
  engine::Ref<engine::Transform> shoulder;
  engine::Ref<engine::Transform> elbow;
  engine::Ref<engine::Transform> wrist;
  glm::mat4 handRelativeToGun{1.0f};
};
