#pragma once
// A legacy button that becomes selected when tapped and stays so until the screen clears it.
#include "legacy_ui/ui/UIButtonBase.h"

class UISelectButton : public UIButtonBase {
 public:
  // Unselect is part of the set the screens test against, but a tap never deselects.
  enum Command { Select = 0, Unselect = 1 };

  bool HandleInput(engine::Touch touch) override;
  // Stores the rectangle and centres the three images in it.
  void SetRect(const engine::Rect& rect) { StoreRectCentred(rect); }
  // Shows it selected (Pressed) or not and lets go of the finger, without an event.
  void Set(bool select) {
    m_State = select ? Pressed : Normal;
    m_FingerId = -1;
  }
  void Reset() { m_FingerId = -1; }

 private:
  int m_FingerId = -1;
};
