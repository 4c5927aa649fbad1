/*
 * Follows one finger by its id: a touch that begins inside takes the button, and later phases
 * count only for that finger. A second finger beginning inside replaces the first, whose later
 * touches are then ignored.
 */
#include "legacy_ui/ui/buttons/UIClickButton.h"

#include "engine/core/Log.h"

bool UIClickButton::HandleInput(engine::Touch touch) {
  const bool inside = PtInRect(touch.position);
  if (touch.phase == engine::TouchPhase::Began) {
    if (!inside) return false;  // a finger taken earlier stays taken
    engine::Log::Info("Click1");
    m_State = Pressed;
    m_FingerId = touch.fingerId;
    return true;
  }
  if (touch.fingerId != m_FingerId) return false;
  switch (touch.phase) {
    case engine::TouchPhase::Moved:
      if (inside) {
        engine::Log::Info("Click2");
        m_State = Pressed;
      } else {
        m_State = Normal;  // the finger stays taken and may come back
      }
      break;
    case engine::TouchPhase::Ended:
      m_State = Normal;
      m_FingerId = -1;
      if (inside) Post(Click);
      break;
    // Other phases of the held finger change nothing but still count as handled.
    default:
      break;
  }
  return true;
}
