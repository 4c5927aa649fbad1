#include "legacy_ui/ui/gestures/UIMove.h"

#include <cmath>

bool UIMove::HandleInput(engine::Touch touch) {
  const bool inside = PtInRect(touch.position);
  if (touch.phase == engine::TouchPhase::Began) {
    if (inside) {
      m_FingerId = touch.fingerId;
      m_TouchPosition = touch.position;
      m_Move = false;
    }
    return false;
  }
  // A taken finger that leaves the area is ignored until it comes back.
  if (touch.fingerId != m_FingerId || !inside) return false;
  if (touch.phase == engine::TouchPhase::Moved) {
    const glm::vec2 d = touch.position - m_TouchPosition;
    if (!m_Move) {
      // Small moves add up from the remembered position until one threshold is passed.
      if (!(std::fabs(d.x) > m_MinX || std::fabs(d.y) > m_MinY)) return false;
      m_Move = true;
      Post(Begin);
    }
    m_TouchPosition = touch.position;
    Post(Move, d.x, d.y);
    return true;
  }
  if (touch.phase == engine::TouchPhase::Ended) {
    const bool dragging = m_Move;
    m_FingerId = -1;
    m_TouchPosition = glm::vec2(0.0f);
    m_Move = false;
    if (dragging) Post(End);
    return dragging;
  }
  return false;
}
