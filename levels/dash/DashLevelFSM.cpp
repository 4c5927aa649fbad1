/*
 * Moves the shared current and previous state pointers and passes each update on; the states are
 * borrowed and never deleted here.
 */
#include "levels/dash/DashLevelFSM.h"

void DashLevelFSM::SwitchFSM(State* state) {
  if (m_state) {
    m_state->OnExit();
    // Set after OnExit, which still sees the older previous state.
    preState = m_state;
    m_state = nullptr;
  }
  m_state = state;
  if (m_state) m_state->OnEnter();
}

void DashLevelFSM::UpdateFSM(float deltaTime) {
  if (!m_state) return;
  m_state->m_continueUpdate = true;
  m_state->OnUpdate(deltaTime);
}

void DashLevelFSM::ClearStates() {
  m_state = nullptr;
  preState = nullptr;
}

void DashLevelFSM::Forget(const State* state) {
  if (m_state == state) m_state = nullptr;
  if (preState == state) preState = nullptr;
}
