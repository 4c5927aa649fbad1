#pragma once
// The legacy joystick whose knob follows the finger (within its bounds) and springs back to
// the centre on release.
#include "legacy_ui/ui/buttons/UIJoystickBase.h"

class UIJoystickButton : public UIJoystickBase {
 public:
  UIJoystickButton() : UIJoystickBase(true) {}
  // Places the knob.
  void SetDistance(float distance) {
    m_Distance = distance;
    PlaceKnob();
  }
};
