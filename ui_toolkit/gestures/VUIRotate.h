#pragma once
// A rotation of one finger around the control's centre, reported as angle steps in radians.
#include <glm/glm.hpp>

#include "ui_toolkit/input/VUIControlImpl.h"

class VUIRotate : public VUIControlImpl {
 public:
  static constexpr int32_t CommandBegin = 1;
  static constexpr int32_t CommandRotate = 2;  // wparam: the angle step in (-pi, pi], counter-clockwise positive
  static constexpr int32_t CommandEnd = 3;

  float minRotate = 0.0f;  // start threshold in radians
  int32_t fingerId = -1;
  float direction = 0.0f;  // reference angle
  bool rotate = false;

  bool HandleInput(VUIInput input) override;
  void Update() override;

  // The angle of p around the control's centre in [0, 2 pi).
  float AngleOf(glm::vec2 p) const;

  static void Reflect(engine::TypeInfo<VUIRotate>& t);

 private:
  void Post(int32_t eventType, float wparam = 0.0f) { PostEvent(this, eventType, wparam, 0.0f, nullptr); }
};
