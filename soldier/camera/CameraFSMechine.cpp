#include "soldier/camera/CameraFSMechine.h"

#include <utility>

void CameraFSMechine::SwitchFSM(std::shared_ptr<State> state) {
  if (m_state) {
    m_state->Exit();
    preState = std::move(m_state);
    m_state.reset();
  }
  m_state = std::move(state);
  if (m_state) m_state->Enter();
}

void CameraFSMechine::UpdateFSM(float deltaTime) {
  // Held here: the state may switch the machine away from itself while it updates.
  std::shared_ptr<State> state = m_state;
  if (state) state->Update(deltaTime);
}
