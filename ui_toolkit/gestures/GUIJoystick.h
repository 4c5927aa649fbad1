#pragma once
// A thumb stick: a knob follows the captured finger anywhere on the screen within a travel
// radius; the output is the direction scaled from 0 at the dead zone to 1 at full travel.
#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "ui_toolkit/input/VUIControlImpl.h"

class GUIJoystick : public VUIControlImpl {
 public:
  static constexpr int32_t CommandDown = 1;
  static constexpr int32_t CommandMove = 2;  // wparam, lparam: the output
  static constexpr int32_t CommandUp = 3;

  float min = 0.0f;                       // dead-zone radius
  float max = 0.0f;                       // knob travel radius
  engine::Ref<engine::GameObject> frame;  // the knob
  int32_t fingerId = -1;

  // Output of a finger at p for a stick centred at c: length 0 inside `min`, 1 from `max` on.
  static glm::vec2 Output(glm::vec2 p, glm::vec2 c, float min, float max);

  // Forced release.
  void End();
  bool HandleInput(VUIInput input) override;
  void Start() override { ResetKnob(); }
  void Update() override;

  static void Reflect(engine::TypeInfo<GUIJoystick>& t);

 private:
  glm::vec2 Centre() const;
  void ResetKnob();
  glm::vec2 Steer(glm::vec2 p);
  void Post(int32_t eventType, glm::vec2 v = glm::vec2(0.0f)) { PostEvent(this, eventType, v.x, v.y, nullptr); }
};
