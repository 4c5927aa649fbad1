/*
 * Passes updates and control events to the current state and drops them when there is none.
 */
#include "levels/dash/ui/UILevelFSM.h"

void UILevelFSM::SwitchFSM(State* state) {
  if (m_state) m_state->Exit();
  preState = m_state;
  // Set before Enter, so GetState already answers with the new state there.
  m_state = state;
  if (m_state) m_state->Enter();
}

void UILevelFSM::UpdateFSM(float deltaTime) {
  if (m_state) m_state->Update(deltaTime);
}

void UILevelFSM::HandleEventFSM(VUIControl* control, int32_t eventType, float wparam, float lparam,
                                engine::Object* data) {
  if (m_state) m_state->HandleEvent(control, eventType, wparam, lparam, data);
}

void UILevelFSM::OnDestroy() {
  m_state = nullptr;
  preState = nullptr;
}
