/*
 * Flips pressed on each tap and posts the resulting state.
 */
#include "ui_toolkit/controls/VUIButtonPush.h"

void VUIButtonPush::SetPressed(bool value) {
  pressed = value;
  // Drops a touch in progress, so its release is no tap.
  fingerId = -1;
  UpdateFrame();
}

bool VUIButtonPush::HandleInput(VUIInput input) {
  bool tapped = false;
  const bool consumed = TrackTap(input, tapped);
  if (tapped) {
    pressed = !pressed;
    UpdateFrame();
    Post(pressed ? CommandDown : CommandUp);
  }
  return consumed;
}
