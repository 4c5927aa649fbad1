#pragma once
// An invisible legacy pinch area: two fingers that began inside it report Begin, then each
// change of the distance between them (positive when spreading), then End when one lifts.
#include <array>

#include "legacy_ui/ui/UIControl.h"

class UIZoom : public UIControl {
 public:
  enum Command { Begin = 0, Zoom = 1, End = 2 };

  struct TouchInfo {
    int FingerId = -1;  // -1: the slot is free
    glm::vec2 TouchPosition{0.0f, 0.0f};
  };

  bool HandleInput(engine::Touch touch) override;

 private:
  bool BothHeld() const { return m_TouchInfo[0].FingerId != -1 && m_TouchInfo[1].FingerId != -1; }
  float FingerDistance() const { return glm::length(m_TouchInfo[0].TouchPosition - m_TouchInfo[1].TouchPosition); }

  std::array<TouchInfo, 2> m_TouchInfo{};
  // The slot the next new finger fills.
  int m_FingerIndex = 0;
  float m_Distance = 0.0f;
  bool m_Zoom = false;
};
