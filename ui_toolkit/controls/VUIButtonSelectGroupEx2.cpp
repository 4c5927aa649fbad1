/*
 * Delays gathering members until the first event or query, and records the index of the latest
 * sender. The gathering happens once, so buttons added after it stay unknown to the group.
 */
#include "ui_toolkit/controls/VUIButtonSelectGroupEx2.h"

#include <string>

#include "engine/core/Log.h"

void VUIButtonSelectGroupEx2::Awake() {
  VUIButtonSelectGroupEx::Awake();
  // The inherited Awake has just filled the list with active buttons only.
  buttonSelectGroup.clear();
}

void VUIButtonSelectGroupEx2::CollectOnce() {
  if (collected_) return;
  buttonSelectGroup = CollectMembers(true);
  collected_ = true;
}

void VUIButtonSelectGroupEx2::HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam,
                                          engine::Object* data) {
  // Must run first: the search below and the inherited handling both read the list.
  CollectOnce();
  for (size_t i = 0; i < buttonSelectGroup.size(); ++i)
    if (buttonSelectGroup[i].get() == control) m_currentSelect = static_cast<int32_t>(i);
  VUIButtonSelectGroupEx::HandleEvent(control, eventType, wparam, lparam, data);
}

VUIButtonSelect* VUIButtonSelectGroupEx2::GetCurrentButton() {
  CollectOnce();
  // An empty group fails here even at the default index 0.
  if (m_currentSelect < 0 || m_currentSelect >= static_cast<int32_t>(buttonSelectGroup.size())) {
    engine::Log::Error("VUIButtonSelectGroupEx2 '" + gameObject().name() + "': no member " +
                       std::to_string(m_currentSelect));
    return nullptr;
  }
  return buttonSelectGroup[static_cast<size_t>(m_currentSelect)].get();
}
