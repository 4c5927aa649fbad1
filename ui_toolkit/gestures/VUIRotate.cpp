/*
 * Measures the angle of one finger around the control's centre and posts the change as signed
 * steps. A touch-down inside stores the starting angle in direction, and moves are compared with
 * it once the finger is captured. When a step is reported, direction advances to the new angle, so
 * the steps add up to the whole turn.
 */
#include "ui_toolkit/gestures/VUIRotate.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Transform.h"
#include "ui_toolkit/input/VUITouchCancel.h"

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}

float VUIRotate::AngleOf(glm::vec2 p) const {
  const glm::vec3 c = transform().position();
  float a = std::atan2(p.y - c.y, p.x - c.x);
  // atan2 gives negative angles below the centre; a full turn moves them into the upper half of
  // the range, so -pi/2 becomes 3pi/2.
  if (p.y - c.y < 0.0f) a += kTwoPi;
  return a;
}

bool VUIRotate::HandleInput(VUIInput input) {
  const bool inside = PtInControl(input.position);
  if (input.inputType == VUIInputType::Began) {
    if (!inside) return false;
    fingerId = input.fingerId;
    direction = AngleOf(input.position);
    if (rotate) {
      rotate = false;
      Post(CommandEnd);
    }
    return false;
  }
  // A release outside is not seen: the rotation stays open until the next touch-down inside.
  if (input.fingerId != fingerId || !inside) return false;
  if (input.inputType == VUIInputType::Ended) {
    const bool wasRotating = rotate;
    fingerId = -1;
    direction = 0.0f;
    rotate = false;
    if (wasRotating) Post(CommandEnd);
    return wasRotating;
  }
  if (input.inputType != VUIInputType::Moved) return false;
  const float a = AngleOf(input.position);
  float delta = a - direction;
  if (delta < 0.0f) delta += kTwoPi;
  // Takes the short way across the zero angle: from 6.2 to 0.1 the raw -6.1 becomes about 0.18,
  // and from 0.1 to 6.2 the raw 6.1 becomes about -0.18.
  if (delta > std::numbers::pi_v<float>) delta -= kTwoPi;
  if (rotate) {
    direction = a;
    Post(CommandRotate, delta);
    return true;
  }
  // direction is kept while below the threshold, so slow turning adds up and is posted whole at
  // the start.
  if (std::abs(delta) > minRotate) {
    rotate = true;
    direction = a;
    Post(CommandBegin);
    Post(CommandRotate, delta);
    return true;
  }
  return false;
}

void VUIRotate::Update() {
  if (fingerId == -1 || !VUITouchCancel::Canceled(fingerId)) return;
  // Saved before the reset, so CommandEnd goes out after the state is cleared.
  const bool wasRotating = rotate;
  fingerId = -1;
  direction = 0.0f;
  rotate = false;
  if (wasRotating) Post(CommandEnd);
}

void VUIRotate::Reflect(engine::TypeInfo<VUIRotate>& t) {
  t.Base<VUIControlImpl>()
      .Field("minRotate", &VUIRotate::minRotate)
      .Field("fingerId", &VUIRotate::fingerId)
      .Field("direction", &VUIRotate::direction)
      .Field("rotate", &VUIRotate::rotate);
}
