/*
 * Turns the held finger's angle around m_Center into the rotation of every image. HoldFinger
 * decides what a touch means, and a move updates the stored direction and the images before Rotate
 * is posted.
 */
#include "legacy_ui/ui/buttons/UIWheelButton.h"

#include "legacy_ui/ui/UIAngle.h"

void UIWheelButton::SetRect(const engine::Rect& rect) {
  StoreRectCentred(rect);
  m_Center = rect.center();
}

void UIWheelButton::SetDirection(float direction) {
  m_Direction = direction;
  for (const std::shared_ptr<UISprite>& sprite : m_Sprite) sprite->SetRotation(direction);
}

bool UIWheelButton::HandleInput(engine::Touch touch) {
  switch (HoldFinger(touch, m_FingerId, Down)) {
    case Grip::Ignored:
      return false;
    case Grip::Moved:
      // The rectangle no longer matters: the wheel follows its finger anywhere.
      SetDirection(legacy_ui::AngleAround(m_Center, touch.position));
      Post(Rotate, m_Direction);
      break;
    case Grip::Released:
      // The last angle is kept; the images do not turn back.
      Post(Up);
      break;
    default:
      break;
  }
  return true;
}
