#pragma once
// Homing: every UpdateTime seconds turns the rigid body's velocity toward the player by
// UpdateAngle degrees in the x-y plane, keeping its speed. It always turns one way or the
// other, so a homing shot never flies a straight line. Switched on by the projectile.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"

class TraceScript : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<TraceScript>& t);

  engine::Ref<engine::Transform> target;  // the player's, taken before the first frame
  float UpdateTime = 0.5f;                // seconds between turns
  float time = 0.0f;                      // seconds since the last turn
  float UpdateAngle = 5.0f;               // degrees per turn

 private:
  // +1 when the target lies counter-clockwise of the flight direction, else -1.
  static float GetProduct(glm::vec3 CurrentDirt, glm::vec3 TargetDirt);
  static float CrossProduct(float x0, float y0, float x1, float y1);
};
