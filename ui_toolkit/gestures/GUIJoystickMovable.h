#pragma once
// A stick whose knob only goes sideways and down, and whose background changes while held.
#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "ui_toolkit/input/VUIControlImpl.h"

class GUIJoystickMovable : public VUIControlImpl {
 public:
  static constexpr int32_t CommandDown = 1;
  static constexpr int32_t CommandMove = 2;
  static constexpr int32_t CommandUp = 3;

  float min = 0.0f;
  float max = 0.0f;
  engine::Ref<engine::GameObject> frame;     // the knob
  engine::Ref<engine::GameObject> frameBK1;  // background while held
  engine::Ref<engine::GameObject> frameBK2;  // background while released
  int32_t fingerId = -1;

  bool HandleInput(VUIInput input) override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<GUIJoystickMovable>& t);

 private:
  void ResetKnob();
  glm::vec2 Steer(glm::vec2 p);
  void Release();
  void ShowHeld(bool held);
  void Post(int32_t eventType, glm::vec2 v = glm::vec2(0.0f)) { PostEvent(this, eventType, v.x, v.y, nullptr); }
};
