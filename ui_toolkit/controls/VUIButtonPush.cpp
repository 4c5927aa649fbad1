#include "ui_toolkit/controls/VUIButtonPush.h"

void VUIButtonPush::SetPressed(bool value) {
  pressed = value;
  fingerId = -1;
  UpdateFrame();
}

bool VUIButtonPush::HandleInput(VUIInput input) {
  const bool inside = PtInControl(input.position);
  if (input.inputType == VUIInputType::Began) {
    if (!inside) return false;
    fingerId = input.fingerId;
    return true;
  }
  if (input.fingerId != fingerId) return false;
  if (input.inputType == VUIInputType::Ended) {
    fingerId = -1;
    if (inside) {
      pressed = !pressed;
      UpdateFrame();
      Post(pressed ? CommandDown : CommandUp);
    }
  }
  return true;
}
