#pragma once
// What both legacy joysticks share: the finger's direction and distance from the centre,
// bounded when asked, reported while held; the knob (the whole image) is placed at that
// offset, and whether it follows the finger is the joystick's kind.
#include "legacy_ui/ui/UIButtonBase.h"

class UIJoystickBase : public UIButtonBase {
 public:
  enum Command { Down = 0, Move = 1, Up = 2 };

  bool HandleInput(engine::Touch touch) override;
  // Stores the rectangle; its centre becomes the stick's centre, then the knob is placed.
  void SetRect(const engine::Rect& rect);
  float Direction() const { return m_Direction; }
  // Radians; places the knob.
  void SetDirection(float direction);
  float Distance() const { return m_Distance; }
  float MinDistance() const { return m_MinDistance; }
  // Below 0: no lower bound.
  void SetMinDistance(float distance) { m_MinDistance = distance; }
  float MaxDistance() const { return m_MaxDistance; }
  // Below 0: no upper bound.
  void SetMaxDistance(float distance) { m_MaxDistance = distance; }

 protected:
  explicit UIJoystickBase(bool knobFollowsFinger) : m_KnobFollowsFinger(knobFollowsFinger) {}
  // The knob sits at the centre plus the distance along the direction.
  void PlaceKnob();

  int m_FingerId = -1;
  glm::vec2 m_Center{0.0f, 0.0f};
  float m_Direction = 0.0f;
  float m_Distance = 0.0f;
  float m_MinDistance = -1.0f;
  float m_MaxDistance = -1.0f;

 private:
  bool m_KnobFollowsFinger;
};
