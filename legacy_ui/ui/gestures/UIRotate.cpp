/*
 * Measures how far one finger turns around m_Center between moves. A touch beginning inside stores
 * its angle, and each reported move replaces that angle, so the deltas add up to the whole turn.
 */
#include "legacy_ui/ui/gestures/UIRotate.h"

#include <cmath>

#include "legacy_ui/ui/UIAngle.h"

bool UIRotate::HandleInput(engine::Touch touch) {
  const bool inside = PtInRect(touch.position);
  if (touch.phase == engine::TouchPhase::Began) {
    if (inside) {
      m_FingerId = touch.fingerId;
      m_TouchDirection = legacy_ui::AngleAround(m_Center, touch.position);
      m_Rotate = false;
    }
    return false;
  }
  if (touch.fingerId != m_FingerId || !inside) return false;
  if (touch.phase == engine::TouchPhase::Moved) {
    const float angle = legacy_ui::AngleAround(m_Center, touch.position);
    // The shorter way round: a turn across 0 is a small step, not nearly a full circle.
    float delta = angle - m_TouchDirection;
    // From 6.1 to 0.1 the difference is -6.0, which becomes about 0.28; from 0.1 to 6.1 it is 6.0,
    // which becomes about -0.28.
    if (delta < 0.0f) delta += legacy_ui::kTwoPi;
    if (delta > legacy_ui::kPi) delta -= legacy_ui::kTwoPi;
    if (!m_Rotate) {
      // The stored angle is left alone here, so small turns accumulate and the first Rotate
      // carries the whole sum.
      if (!(std::fabs(delta) > m_MinRotate)) return false;
      m_Rotate = true;
      Post(Begin);
    }
    m_TouchDirection = angle;
    Post(Rotate, delta);
    return true;
  }
  if (touch.phase == engine::TouchPhase::Ended) {
    const bool rotating = m_Rotate;
    m_FingerId = -1;
    m_TouchDirection = 0.0f;
    m_Rotate = false;
    if (rotating) Post(End);
    return rotating;
  }
  return false;
}
