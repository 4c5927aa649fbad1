#pragma once
// An invisible legacy rotation area: once its finger has turned past the start threshold
// around the area's centre it reports Begin, then each turn in radians, then End.
#include "legacy_ui/ui/UIControl.h"

class UIRotate : public UIControl {
 public:
  enum Command { Begin = 0, Rotate = 1, End = 2 };

  bool HandleInput(engine::Touch touch) override;
  // Stores the rectangle; its centre is what the finger turns around.
  void SetRect(const engine::Rect& rect) {
    m_Rect = rect;
    m_Center = rect.center();
  }
  // Radians a finger must turn (strictly more) before the rotation starts.
  float MinRotate() const { return m_MinRotate; }
  void SetMinRotate(float radians) { m_MinRotate = radians; }

 private:
  int m_FingerId = -1;
  float m_TouchDirection = 0.0f;
  glm::vec2 m_Center{0.0f, 0.0f};
  bool m_Rotate = false;
  float m_MinRotate = 0.0f;
};
