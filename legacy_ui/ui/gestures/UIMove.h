#pragma once
// An invisible legacy drag area: once its finger has moved past the start thresholds it
// reports Begin, then each move in pixels, then End, so a tap reports nothing.
#include "legacy_ui/ui/UIControl.h"

class UIMove : public UIControl {
 public:
  enum Command { Begin = 0, Move = 1, End = 2 };

  bool HandleInput(engine::Touch touch) override;
  // Pixels a finger must move (strictly more, along x or along y) before the drag starts.
  float MinX() const { return m_MinX; }
  void SetMinX(float pixels) { m_MinX = pixels; }
  float MinY() const { return m_MinY; }
  void SetMinY(float pixels) { m_MinY = pixels; }

 private:
  int m_FingerId = -1;
  glm::vec2 m_TouchPosition{0.0f, 0.0f};
  bool m_Move = false;
  float m_MinX = 0.0f;
  float m_MinY = 0.0f;
};
