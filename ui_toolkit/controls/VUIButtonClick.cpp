/*
 * Turns the touches of one captured finger into down, up, click and held events. The finger stays
 * captured when it slides off, so sliding back in presses the button again.
 */
#include "ui_toolkit/controls/VUIButtonClick.h"

void VUIButtonClick::Reset() {
  pressed = false;
  fingerId = -1;
  UpdateFrame();
}

bool VUIButtonClick::HandleInput(VUIInput input) {
  if (disabled) return false;
  const bool inside = PtInControl(input.position);
  if (input.inputType == VUIInputType::Began) {
    if (!inside) return false;
    pressed = true;
    fingerId = input.fingerId;
    UpdateFrame();
    Post(CommandDown);
    return true;
  }
  if (input.fingerId != fingerId) return false;
  switch (input.inputType) {
    case VUIInputType::Stationary:
      // With pressed cleared, the next move inside counts as a new press and posts CommandDown
      // again.
      pressed = false;
      UpdateFrame();
      Post(inside ? CommandStatic : CommandUp);
      return true;
    case VUIInputType::Ended:
      // State is cleared before the events go out, so a listener already finds the button
      // released. CommandUp precedes CommandClick.
      fingerId = -1;
      pressed = false;
      UpdateFrame();
      Post(CommandUp);
      if (inside) Post(CommandClick);
      return true;
    case VUIInputType::Moved:
      if (inside && !pressed) {
        pressed = true;
        UpdateFrame();
        Post(CommandDown);
      } else if (!inside && pressed) {
        pressed = false;
        UpdateFrame();
        Post(CommandUp);
      }
      return true;
    case VUIInputType::Began:
      break;
  }
  return false;
}

void VUIButtonClick::OnTouchCanceled(const VUIInput& /*touch*/) {
  fingerId = -1;
  if (!pressed) return;
  pressed = false;
  UpdateFrame();
  Post(CommandUp);
}
