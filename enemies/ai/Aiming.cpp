/*
 * Turns an aim offset into a blend value and tests a line of sight with a raycast.
 */
#include "enemies/ai/Aiming.h"

#include <cmath>
#include <numbers>

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace aiming {

// Only x and y count, mirrored left to right: (1, 1) and (-1, 1) both give 0.5.
float LeanToward(glm::vec3 d) { return 2.0f * std::atan2(d.y, std::abs(d.x)) / std::numbers::pi_v<float>; }

bool SeesPlayerBody(glm::vec3 eye, glm::vec3 target, float range, int mask) {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(eye, target - eye, hit, range, mask)) return false;
  engine::Rigidbody* body = hit.rigidbody();
  return body && body->gameObject().layer() == engine::LayerMask::Player;
}

}  // namespace aiming
