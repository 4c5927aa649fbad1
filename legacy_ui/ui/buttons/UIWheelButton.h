#pragma once
// A legacy wheel: reports the angle of its finger around its centre while held, and turns its
// images to that angle. It follows the finger outside its rectangle until the finger lifts.
#include "legacy_ui/ui/UIButtonBase.h"

class UIWheelButton : public UIButtonBase {
 public:
  enum Command { Down = 0, Rotate = 1, Up = 2 };

  bool HandleInput(engine::Touch touch) override;
  // Stores the rectangle; its centre becomes the wheel's centre and the images' centre.
  void SetRect(const engine::Rect& rect);
  float Direction() const { return m_Direction; }
  // Radians; turns the three images.
  void SetDirection(float direction);

 private:
  int m_FingerId = -1;
  glm::vec2 m_Center{0.0f, 0.0f};
  float m_Direction = 0.0f;
};
