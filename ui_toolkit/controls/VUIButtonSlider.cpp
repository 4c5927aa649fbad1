/*
 * Moves a knob with one captured finger and posts its place inside sliderRect. BeginDrag stores
 * where finger and knob started, moves place the knob relative to that start, and EndDrag lets go.
 * Each event goes out through Post and then to OnCommand, the hook for subclasses.
 */
#include "ui_toolkit/controls/VUIButtonSlider.h"

#include <algorithm>

#include "engine/scene/Transform.h"

void VUIButtonSlider::Reset() {
  pressed = false;
  fingerId = -1;
  UpdateFrame();
}

void VUIButtonSlider::BeginDrag(const VUIInput& input) {
  fingerId = input.fingerId;
  fingerPosition = input.position;
  pressed = true;
  controlPosition = transform().position();
  UpdateFrame();
  Post(CommandDown);
  OnCommand(CommandDown, input);
}

void VUIButtonSlider::EndDrag(const VUIInput& input) {
  pressed = false;
  fingerId = -1;
  UpdateFrame();
  Post(CommandUp);
  OnCommand(CommandUp, input);
}

bool VUIButtonSlider::HandleInput(VUIInput input) {
  if (disabled) return false;
  if (input.inputType == VUIInputType::Began) {
    if (!PtInControl(input.position)) return false;
    BeginDrag(input);
    return true;
  }
  if (input.fingerId != fingerId) return false;
  if (input.inputType == VUIInputType::Ended) {
    EndDrag(input);
    return true;
  }
  if (input.inputType == VUIInputType::Moved && sliderRect) {
    // Measured from the start of the drag, not from the last move, so clamping at an edge adds no
    // lasting offset between finger and knob.
    const glm::vec3 target = controlPosition + glm::vec3(input.position - fingerPosition, 0.0f);
    const engine::Rect r = sliderRect->GetRect();
    // std::clamp needs its low bound not above its high one, so the edges are sorted first.
    const float x = std::clamp(target.x, std::min(r.xMin(), r.xMax()), std::max(r.xMin(), r.xMax()));
    const float y = std::clamp(target.y, std::min(r.yMin(), r.yMax()), std::max(r.yMin(), r.yMax()));
    // With r.x 10 and width 200, a knob at x 60 reports 0.25. A width of zero reports 0 instead of
    // dividing.
    const float wparam = r.width > 0.0f ? (x - r.x) / r.width : 0.0f;
    const float lparam = r.height > 0.0f ? (y - r.y) / r.height : 0.0f;
    transform().SetPosition({x, y, controlPosition.z});
    Post(CommandSlider, wparam, lparam);
    OnCommand(CommandSlider, input);
  }
  return true;
}

void VUIButtonSlider::OnTouchCanceled(const VUIInput& touch) { EndDrag(touch); }

void VUIButtonSlider::Reflect(engine::TypeInfo<VUIButtonSlider>& t) {
  t.Base<VUIButtonBase>()
      .Field("sliderRect", &VUIButtonSlider::sliderRect)
      .Field("fingerPosition", &VUIButtonSlider::fingerPosition)
      .Field("controlPosition", &VUIButtonSlider::controlPosition);
}
