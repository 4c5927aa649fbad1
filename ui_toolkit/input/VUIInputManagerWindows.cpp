/*
 * Turns mouse button 0 into a one-touch snapshot by comparing it with the state kept from the
 * previous update; an idle button gives an empty snapshot.
 */
#include "ui_toolkit/input/VUIInputManagerWindows.h"

#include "engine/input/Input.h"

void VUIInputManagerWindows::UpdateInput() {
  const glm::vec2 position(engine::Input::mousePosition());
  std::vector<VUIInput> snapshot;
  if (!engine::Input::GetMouseButton(0)) {
    if (m_buttonDown) {
      snapshot.push_back({0, VUIInputType::Ended, position});
      m_buttonDown = false;
    }
  } else if (m_buttonDown) {
    if (position == m_lastPosition) {
      snapshot.push_back({0, VUIInputType::Stationary, position});
    } else {
      snapshot.push_back({0, VUIInputType::Moved, position});
      // Stored only on movement, which suffices because a stationary pointer already equals it.
      m_lastPosition = position;
    }
  } else {
    snapshot.push_back({0, VUIInputType::Began, position});
    m_buttonDown = true;
    m_lastPosition = position;
  }
  m_input = std::move(snapshot);
}
