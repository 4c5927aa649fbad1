#include "ui_toolkit/input/VUITouchCancel.h"

#include "engine/input/Input.h"

bool VUITouchCancel::Canceled(int32_t fingerId) {
  if (fingerId == -1) return false;
  for (const engine::Touch& touch : engine::Input::touches())
    if (touch.fingerId == fingerId && touch.phase == engine::TouchPhase::Canceled) return true;
  return false;
}
