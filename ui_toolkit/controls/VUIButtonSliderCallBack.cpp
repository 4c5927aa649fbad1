/*
 * Routes each drag command to its delegate after the event was posted; unset ones are skipped
 * because calling an empty std::function throws.
 */
#include "ui_toolkit/controls/VUIButtonSliderCallBack.h"

void VUIButtonSliderCallBack::OnCommand(int32_t eventType, const VUIInput& input) {
  switch (eventType) {
    case CommandDown:
      if (begin_delegate) begin_delegate(input);
      break;
    case CommandSlider:
      if (move_delegate) move_delegate(input);
      break;
    case CommandUp:
      if (end_delegate) end_delegate(input);
      break;
    default:
      break;
  }
}
