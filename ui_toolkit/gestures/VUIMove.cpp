/*
 * Follows one finger from its touch-down and turns its movement into begin, move and end events.
 * DragFinger holds the capture and reset steps, while the virtual hooks let a subclass react to
 * the start and release. Ended and a cancelled touch both go through Release.
 */
#include "ui_toolkit/gestures/VUIMove.h"

#include <cmath>

#include "ui_toolkit/gestures/DragFinger.h"
#include "ui_toolkit/input/VUITouchCancel.h"

bool VUIMove::HandleInput(VUIInput input) {
  const bool inside = PtInControl(input.position);
  if (input.inputType == VUIInputType::Began) {
    if (!inside) return false;
    // A new finger landing inside takes over, so the drag of the earlier one is closed first.
    if (drag_finger::LetGo(*this)) Post(CommandEnd);
    drag_finger::Capture(*this, input);
    return false;
  }
  if (input.fingerId != fingerId) return false;
  if (input.inputType == VUIInputType::Ended) return Release(input);
  if (input.inputType != VUIInputType::Moved || !inside) return false;
  const glm::vec2 d = input.position - position;
  if (move) {
    position = input.position;
    Post(CommandMove, d.x, d.y);
    return true;
  }
  // Until the threshold is passed, position stays at the touch-down, so small moves add up: with
  // minX 10, two moves of 6 give d.x = 12, and all 12 are posted.
  if (std::abs(d.x) > minX || std::abs(d.y) > minY) {
    position = input.position;
    move = true;
    Post(CommandBegin);
    Post(CommandMove, d.x, d.y);
    OnDragStarted(input);
    return true;
  }
  return ConsumesMoveBelowThreshold();
}

bool VUIMove::Release(const VUIInput& input) {
  const bool wasMoving = drag_finger::LetGo(*this);
  // Called with the drag already reset, but before CommandEnd goes out.
  OnReleased(input);
  if (wasMoving) Post(CommandEnd);
  return wasMoving;
}

void VUIMove::Update() {
  // A finger the device took away is released where it was; otherwise the gesture would
  // wait for it.
  if (fingerId == -1) return;
  if (const std::optional<VUIInput> touch = VUITouchCancel::CanceledTouch(fingerId, transform())) Release(*touch);
}

void VUIMove::Reflect(engine::TypeInfo<VUIMove>& t) {
  t.Base<VUIControlImpl>()
      .Field("minX", &VUIMove::minX)
      .Field("minY", &VUIMove::minY)
      .Field("fingerId", &VUIMove::fingerId)
      .Field("position", &VUIMove::position)
      .Field("move", &VUIMove::move);
}
