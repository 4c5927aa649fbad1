/*
 * Steers a homing shot in small fixed steps. Update gathers frame time and, once UpdateTime has
 * passed, rotates the velocity by one step toward the side the cross product names, then points
 * the object along its new course.
 */
#include "enemies/boss/projectiles/TraceScript.h"

#include <cmath>

#include "data/GameMain.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

void TraceScript::Start() {
  time = 0.0f;
  // Without a player the target stays as it was; if that is null, Update never turns the shot.
  if (engine::GameObject* player = GameMain::CurrentPlayer.get()) target = &player->transform();
}

void TraceScript::Update() {
  time += engine::Time::deltaTime();
  if (!(time > UpdateTime)) return;
  auto* body = GetComponent<engine::Rigidbody>();
  // Returns without resetting the clock, so the turn is tried again on the next frame.
  if (!body || !target) return;
  const glm::vec3 v = body->velocity();
  const glm::vec3 d = target->position() - transform().position();
  // With 5 degrees, v = (3, 0) and d = (1, 1), the cross product is 3, so a is about +0.087
  // radians and the velocity becomes about (2.99, 0.26).
  const float a = UpdateAngle / 180.0f * 3.1415927f * GetProduct(v, d);
  const glm::vec3 turned(v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), v.z);
  body->SetVelocity(turned);
  transform().LookAt(transform().position() + turned);
  time = 0.0f;
}

float TraceScript::GetProduct(glm::vec3 CurrentDirt, glm::vec3 TargetDirt) {
  // A cross product of exactly 0, with the target dead ahead or straight behind, counts as
  // clockwise.
  return CrossProduct(CurrentDirt.x, CurrentDirt.y, TargetDirt.x, TargetDirt.y) > 0.0f ? 1.0f : -1.0f;
}

float TraceScript::CrossProduct(float x0, float y0, float x1, float y1) { return x0 * y1 - y0 * x1; }

void TraceScript::Reflect(engine::TypeInfo<TraceScript>& t) {
  t.Field("target", &TraceScript::target, "what the shot turns toward; the player's, taken at start")
      .Field("UpdateTime", &TraceScript::UpdateTime, "seconds between turns")
      .Field("time", &TraceScript::time, "seconds since the last turn")
      .Field("UpdateAngle", &TraceScript::UpdateAngle, "degrees per turn");
}
