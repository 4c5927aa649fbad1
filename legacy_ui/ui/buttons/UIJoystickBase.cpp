/*
 * Keeps the stick as a direction and a distance from m_Center, and PlaceKnob turns that pair into
 * the position of every image. HandleInput acts on the grip that HoldFinger returns, updating the
 * pair before it posts Move or Up.
 */
#include "legacy_ui/ui/buttons/UIJoystickBase.h"

#include <cmath>

#include "legacy_ui/ui/UIAngle.h"

void UIJoystickBase::SetRect(const engine::Rect& rect) {
  m_Rect = rect;
  m_Center = rect.center();
  PlaceKnob();
}

void UIJoystickBase::SetDirection(float direction) {
  m_Direction = direction;
  PlaceKnob();
}

void UIJoystickBase::PlaceKnob() {
  const glm::vec2 knob =
      m_Distance == 0.0f ? m_Center : m_Center + m_Distance * glm::vec2(std::cos(m_Direction), std::sin(m_Direction));
  for (const std::shared_ptr<UISprite>& sprite : m_Sprite) sprite->SetPosition(knob);
}

bool UIJoystickBase::HandleInput(engine::Touch touch) {
  switch (HoldFinger(touch, m_FingerId, Down)) {
    case Grip::Ignored:
      return false;
    case Grip::Moved: {
      // The rectangle no longer matters: the stick follows its finger anywhere.
      float distance = glm::length(touch.position - m_Center);
      if (m_MinDistance >= 0.0f && distance < m_MinDistance) distance = m_MinDistance;
      // The upper bound is applied last, so it wins if the two conflict. With bounds 20 and 60, a
      // finger 5 away reports 20 and one 90 away reports 60.
      if (m_MaxDistance >= 0.0f && distance > m_MaxDistance) distance = m_MaxDistance;
      m_Distance = distance;
      m_Direction = legacy_ui::AngleAround(m_Center, touch.position);
      if (m_KnobFollowsFinger) PlaceKnob();
      Post(Move, m_Direction, m_Distance);
      break;
    }
    case Grip::Released:
      // The direction keeps its last value; a zero distance alone puts the knob on the centre.
      m_Distance = 0.0f;
      if (m_KnobFollowsFinger) PlaceKnob();
      Post(Up);
      break;
    default:
      break;
  }
  return true;
}
