#pragma once
// The legacy joystick whose image stays put: it reports direction and distance like the other
// but its knob moves only when the screen sets the direction or the rectangle.
#include "legacy_ui/ui/buttons/UIJoystickBase.h"

class UIJoystickNoMoveButton : public UIJoystickBase {
 public:
  UIJoystickNoMoveButton() : UIJoystickBase(false) {}
  // Stores only.
  void SetDistance(float distance) { m_Distance = distance; }
};
