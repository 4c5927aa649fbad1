#pragma once
// A left/right pad without a knob: the half under the finger lights up. A finger resting on
// it is reported but not consumed, so controls behind the pad see it too.
#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "ui_toolkit/input/VUIControlImpl.h"

class GUIJoystickMove : public VUIControlImpl {
 public:
  static constexpr int32_t CommandDown = 1;
  static constexpr int32_t CommandMove = 2;
  static constexpr int32_t CommandUp = 3;
  static constexpr int32_t CommandStatic = 4;

  float min = 0.0f;
  float max = 0.0f;
  engine::Ref<engine::GameObject> frameRightNormal;
  engine::Ref<engine::GameObject> frameRightPress;
  engine::Ref<engine::GameObject> frameLeftNormal;
  engine::Ref<engine::GameObject> frameLeftPress;
  int32_t fingerId = -1;

  bool HandleInput(VUIInput input) override;
  void Start() override { ResetFrames(); }
  void Update() override;

  static void Reflect(engine::TypeInfo<GUIJoystickMove>& t);

 private:
  void ResetFrames();
  void Highlight(float x);
  glm::vec2 OutputOf(glm::vec2 p) const;
  void Post(int32_t eventType, glm::vec2 v = glm::vec2(0.0f)) { PostEvent(this, eventType, v.x, v.y, nullptr); }
};
