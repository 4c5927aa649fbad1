/*
 * Takes a finger that begins inside and selects when it lifts inside, but only from Normal, so
 * tapping a selected button posts nothing.
 */
#include "legacy_ui/ui/buttons/UISelectButton.h"

bool UISelectButton::HandleInput(engine::Touch touch) {
  const bool inside = PtInRect(touch.position);
  if (touch.phase == engine::TouchPhase::Began) {
    if (!inside) return false;
    m_FingerId = touch.fingerId;
    return true;
  }
  if (touch.fingerId != m_FingerId) return false;
  if (touch.phase == engine::TouchPhase::Ended) {
    m_FingerId = -1;
    if (inside && m_State == Normal) {
      m_State = Pressed;
      Post(Select);
    }
  }
  return true;
}
