#include "ui_toolkit/gestures/VUIMove.h"

#include <cmath>

#include "ui_toolkit/input/VUITouchCancel.h"

bool VUIMove::HandleInput(VUIInput input) {
  const bool inside = PtInControl(input.position);
  if (input.inputType == VUIInputType::Began) {
    if (!inside) return false;
    if (move) {
      fingerId = -1;
      position = glm::vec2(0.0f);
      move = false;
      Post(CommandEnd);
    }
    fingerId = input.fingerId;
    position = input.position;
    move = false;
    return false;
  }
  if (input.fingerId != fingerId) return false;
  if (input.inputType == VUIInputType::Ended) {
    const bool wasMoving = move;
    fingerId = -1;
    position = glm::vec2(0.0f);
    move = false;
    OnReleased(input);
    if (wasMoving) Post(CommandEnd);
    return wasMoving;
  }
  if (input.inputType != VUIInputType::Moved || !inside) return false;
  const glm::vec2 d = input.position - position;
  if (move) {
    position = input.position;
    Post(CommandMove, d.x, d.y);
    return true;
  }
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

void VUIMove::Update() {
  // A finger the device took away ends the drag; otherwise the gesture would wait for it.
  if (fingerId == -1 || !VUITouchCancel::Canceled(fingerId)) return;
  const bool wasMoving = move;
  fingerId = -1;
  position = glm::vec2(0.0f);
  move = false;
  if (wasMoving) Post(CommandEnd);
}

void VUIMove::Reflect(engine::TypeInfo<VUIMove>& t) {
  t.Base<VUIControlImpl>()
      .Field("minX", &VUIMove::minX)
      .Field("minY", &VUIMove::minY)
      .Field("fingerId", &VUIMove::fingerId)
      .Field("position", &VUIMove::position)
      .Field("move", &VUIMove::move);
}
