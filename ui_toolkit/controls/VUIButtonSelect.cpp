#include "ui_toolkit/controls/VUIButtonSelect.h"

void VUIButtonSelect::SetSelected(bool value) {
  if (!gameObject().activeInHierarchy()) return;
  pressed = value;
  fingerId = -1;
  UpdateFrame();
}

bool VUIButtonSelect::HandleInput(VUIInput input) {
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
      pressed = true;
      UpdateFrame();
      Post(CommandSelect);
    }
  }
  return true;
}
