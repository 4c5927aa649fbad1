/*
 * Posts CommandSelect on each tap, even when already selected.
 */
#include "ui_toolkit/controls/VUIButtonSelect.h"

void VUIButtonSelect::SetSelected(bool value) {
  if (!gameObject().activeInHierarchy()) return;
  pressed = value;
  // Dropping the finger keeps its later release from selecting again.
  fingerId = -1;
  UpdateFrame();
}

bool VUIButtonSelect::HandleInput(VUIInput input) {
  bool tapped = false;
  const bool consumed = TrackTap(input, tapped);
  if (tapped) {
    pressed = true;
    UpdateFrame();
    Post(CommandSelect);
  }
  return consumed;
}
