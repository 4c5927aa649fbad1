/*
 * Picks which state image to queue and tracks the finger holding a control; the caller owns the
 * finger id, where -1 means none.
 */
#include "legacy_ui/ui/UIButtonBase.h"

void UIButtonBase::Draw() {
  if (!m_Enable) {
    QueueSprite(Disabled);
    return;
  }
  // A state of Disabled on an enabled control draws nothing.
  if (m_State == Normal || m_State == Pressed) QueueSprite(m_State);
}

UIButtonBase::Grip UIButtonBase::HoldFinger(const engine::Touch& touch, int& fingerId, int down) {
  if (touch.phase == engine::TouchPhase::Began) {
    if (!PtInRect(touch.position)) return Grip::Ignored;
    // State and finger are stored before the post, so a handler already sees the control pressed.
    // Release posts nothing; the caller acts on Released.
    m_State = Pressed;
    fingerId = touch.fingerId;
    Post(down);
    return Grip::Pressed;
  }
  if (touch.fingerId != fingerId) return Grip::Ignored;
  if (touch.phase == engine::TouchPhase::Moved) return Grip::Moved;
  if (touch.phase != engine::TouchPhase::Ended) return Grip::Held;
  m_State = Normal;
  fingerId = -1;
  return Grip::Released;
}
