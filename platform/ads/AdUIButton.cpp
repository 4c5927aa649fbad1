/*
 * Calls the button's own listeners when its click event arrives, then hands this and other events
 * to the base class.
 */
#include "platform/ads/AdUIButton.h"

void AdUIButton::PostEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) {
  if (control == this && eventType == CommandClick) {
    // A copy: a listener may change the list.
    const std::vector<std::function<void()>> listeners = m_onClick;
    for (const auto& onClick : listeners) onClick();
  }
  VUIButtonClick::PostEvent(control, eventType, wparam, lparam, data);
}
