#pragma once
// A legacy button that reports one Click when the finger that pressed it lifts inside it.
#include "legacy_ui/ui/UIButtonBase.h"

class UIClickButton : public UIButtonBase {
 public:
  enum Command { Click = 0 };

  bool HandleInput(engine::Touch touch) override;
  // Stores the rectangle and centres the three images in it.
  void SetRect(const engine::Rect& rect) { StoreRectCentred(rect); }
  void Reset() {
    m_State = Normal;
    m_FingerId = -1;
  }

 private:
  int m_FingerId = -1;
};
