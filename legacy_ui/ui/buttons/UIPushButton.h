#pragma once
// A legacy button that reports Down when pressed, Idle on every frame it is held and Up when
// released or left; a finger sliding onto it presses it.
#include "legacy_ui/ui/UIButtonBase.h"

class UIPushButton : public UIButtonBase {
 public:
  enum Command { Down = 0, Idle = 1, Up = 2 };

  bool HandleInput(engine::Touch touch) override;
  // Stores the rectangle and centres the three images in it.
  void SetRect(const engine::Rect& rect) { StoreRectCentred(rect); }
  // Shows the button held or released and lets go of the finger, without an event.
  void Set(bool down) {
    m_State = down ? Pressed : Normal;
    m_FingerId = -1;
  }
  bool Get() const { return m_State == Pressed; }
  void Reset() { m_FingerId = -1; }

 private:
  int m_FingerId = -1;
};
