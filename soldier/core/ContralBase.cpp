/*
 * Shared helpers that controllers use to compare the run and fire directions and to write or read
 * the facing as a yaw angle.
 */
#include "soldier/core/ContralBase.h"

#include <cmath>

#include "engine/scene/Transform.h"

// Not a pure test: with RIGHT, MIDDLE or LEFT it overwrites the fire orientation. Standing while
// firing right gives false, since MIDDLE is not RIGHT.
bool ContralBase::IsSameOrient(ORIENT PlayerOrt, ORIENT FireOrt) {
  switch (FireOrt) {
    case ORIENT::RIGHT:
    case ORIENT::MIDDLE:
    case ORIENT::LEFT:
      SetFireOrient(PlayerOrt);
      return true;
    case ORIENT::FIRE_RIGHT:
      return PlayerOrt == ORIENT::RIGHT;
    case ORIENT::FIRE_LEFT:
      return PlayerOrt == ORIENT::LEFT;
    default:
      return true;
  }
}

void ContralBase::FaceYaw(float yaw) {
  glm::vec3 euler = transform().eulerAngles();
  euler.y = yaw;
  transform().SetEulerAngles(euler);
}

// The yaw is wrapped into 0 to 360 first, so -90 reads as 270 and gives LEFT. Whole degrees are
// compared: 90.7 still counts as RIGHT, 91 does not.
ContralBase::ORIENT ContralBase::FacingOrient() const {
  float yaw = std::fmod(transform().eulerAngles().y, 360.0f);
  if (yaw < 0.0f) yaw += 360.0f;
  // A facing written as 90 may read back a hair below it; round off float noise only.
  const int degrees = static_cast<int>(yaw + 1e-3f);
  if (degrees == static_cast<int>(kRightYaw)) return ORIENT::RIGHT;
  if (degrees == static_cast<int>(kLeftYaw)) return ORIENT::LEFT;
  return ORIENT::NOTHING;
}

void ContralBase::Reflect(engine::TypeInfo<ContralBase>& t) {
  t.Field("_stateContral", &ContralBase::_stateContral, "requested body state")
      .Field("CurrentState", &ContralBase::CurrentState, "state the body is in")
      .Field("_playerOrient", &ContralBase::_playerOrient, "move orientation")
      .Field("_fireOrient", &ContralBase::_fireOrient, "fire orientation");
}
