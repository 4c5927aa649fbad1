#include "legacy_ui/ui/gestures/UIZoom.h"

bool UIZoom::HandleInput(engine::Touch touch) {
  const bool inside = PtInRect(touch.position);
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      if (!inside) return false;
      // A third finger replaces the one in the slot whose turn it is, and starts a new pinch.
      m_TouchInfo[static_cast<size_t>(m_FingerIndex)] = {touch.fingerId, touch.position};
      m_FingerIndex = 1 - m_FingerIndex;
      if (BothHeld()) {
        m_Distance = FingerDistance();
        m_Zoom = true;
        Post(Begin);
      }
      return false;
    case engine::TouchPhase::Moved: {
      // Moves outside the area are skipped, so the next move inside reports the whole change.
      if (!BothHeld() || !inside) return false;
      TouchInfo* slot = m_TouchInfo[0].FingerId == touch.fingerId   ? &m_TouchInfo[0]
                        : m_TouchInfo[1].FingerId == touch.fingerId ? &m_TouchInfo[1]
                                                                    : nullptr;
      if (!slot) return false;
      slot->TouchPosition = touch.position;
      const float distance = FingerDistance();
      Post(Zoom, distance - m_Distance);
      m_Distance = distance;
      return true;
    }
    case engine::TouchPhase::Ended: {
      bool ended = false;
      for (int i = 0; i < 2; ++i) {
        TouchInfo& slot = m_TouchInfo[static_cast<size_t>(i)];
        if (slot.FingerId != touch.fingerId) continue;
        slot.FingerId = -1;
        m_FingerIndex = i;
        if (m_Zoom) {
          m_Zoom = false;
          Post(End);
          ended = true;
        }
      }
      return ended;
    }
    default:
      return false;
  }
}
