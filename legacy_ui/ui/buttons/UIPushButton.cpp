/*
 * Holds one finger at a time: while m_FingerId is -1, a touch that begins or moves inside takes
 * the button, and other fingers are then refused until it is let go.
 */
#include "legacy_ui/ui/buttons/UIPushButton.h"

bool UIPushButton::HandleInput(engine::Touch touch) {
  const bool inside = PtInRect(touch.position);
  if (m_FingerId == -1 && (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Moved)) {
    if (!inside) return false;
    m_State = Pressed;
    m_FingerId = touch.fingerId;
    Post(Down);
    return true;
  }
  if (touch.fingerId != m_FingerId) return false;
  if (inside && touch.phase != engine::TouchPhase::Ended) {
    if (touch.phase == engine::TouchPhase::Stationary || touch.phase == engine::TouchPhase::Moved) Post(Idle);
    return true;
  }
  // Reached when the held finger lifts, or is outside in any phase.
  m_State = Normal;
  m_FingerId = -1;
  Post(Up);
  return true;
}
