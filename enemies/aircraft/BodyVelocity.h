#pragma once
// The velocity of a scripted flyer is its rigid body's: an object without one reads
// standing still, and writing to it changes nothing.
#include <glm/glm.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"

inline glm::vec3 BodyVelocity(const engine::Component& owner) {
  const auto* body = owner.GetComponent<engine::Rigidbody>();
  return body ? body->velocity() : glm::vec3(0.0f);
}

inline void SetBodyVelocity(const engine::Component& owner, const glm::vec3& value) {
  if (auto* body = owner.GetComponent<engine::Rigidbody>()) body->SetVelocity(value);
}
