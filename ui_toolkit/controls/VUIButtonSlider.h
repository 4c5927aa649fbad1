#pragma once
// A knob dragged inside a travel rectangle; reports its place as fractions of the rectangle.
#include <glm/glm.hpp>

#include "ui_toolkit/controls/VUIButtonBase.h"
#include "ui_toolkit/sprites/VUIRect.h"

class VUIButtonSlider : public VUIButtonBase {
 public:
  static constexpr int32_t CommandDown = 1;
  static constexpr int32_t CommandUp = 2;
  static constexpr int32_t CommandSlider = 3;  // wparam, lparam: the knob's fraction from left and bottom

  engine::Ref<VUIRect> sliderRect;
  glm::vec2 fingerPosition{0.0f};   // where the drag began
  glm::vec3 controlPosition{0.0f};  // the knob's world position when the drag began

  void Reset();
  bool HandleInput(VUIInput input) override;

  static void Reflect(engine::TypeInfo<VUIButtonSlider>& t);

 protected:
  // Captures the finger and starts a drag from the knob's current place.
  void BeginDrag(const VUIInput& input);
  // Lets the finger go and reports the release of `input`.
  void EndDrag(const VUIInput& input);
  // Runs right after each event, with the touch that caused it.
  virtual void OnCommand(int32_t /*eventType*/, const VUIInput& /*input*/) {}
  // A drag whose finger is gone ends as a release where the finger was.
  void OnTouchCanceled(const VUIInput& touch) override;
};
