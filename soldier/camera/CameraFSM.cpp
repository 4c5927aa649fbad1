/*
 * Fills one of two reusable states first and only then switches the machine to it, because
 * entering a dynamic state computes its speeds from the values just stored. UpdateFSM then
 * advances the move frame by frame, and the accessors at the end read the offset and focus values
 * from the current state.
 */
#include "soldier/camera/CameraFSM.h"

CameraFSM::CameraFSM()
    : staticState(std::make_shared<StaticState>()), dynamicState(std::make_shared<DynamicState>(*this)) {}

void CameraFSM::StaticState::SetStaticState(glm::vec3 Offset, float left, float right) {
  m_offset = Offset;
  leftPos.x = left;
  rightPos.x = right;
}

void CameraFSM::DynamicState::SetDynamicState(glm::vec3 Offset, glm::vec3 Direction, float SpendTime, float left,
                                              float right, float dleft, float dright) {
  m_offset = Offset;
  direction = Direction;
  spendTime = SpendTime;
  leftPos.x = left;
  rightPos.x = right;
  directionLeft = dleft;
  directionRight = dright;
}

void CameraFSM::DynamicState::OnEnter() {
  // A move of no time finishes on the first update.
  if (spendTime == 0.0f) return;
  velocity = (direction - m_offset) / spendTime;
  velocityLeft = (directionLeft - leftPos.x) / spendTime;
  velocityRight = (directionRight - rightPos.x) / spendTime;
}

// The frame that uses up the time may pass the target slightly; the next update sets the exact end
// values. With 0.05 s and 0.02 s frames, three updates move and the fourth snaps.
void CameraFSM::DynamicState::OnUpdate(float deltaTime) {
  if (spendTime > 0.0f) {
    m_offset += velocity * deltaTime;
    spendTime -= deltaTime;
    leftPos.x += velocityLeft * deltaTime;
    rightPos.x += velocityRight * deltaTime;
    return;
  }
  m_offset = direction;
  leftPos.x = directionLeft;
  rightPos.x = directionRight;
  // A fresh static copy takes over the final values, so the shared staticState keeps its old ones.
  m_machine->SwitchFSM(std::make_shared<StaticState>(*this));
}

void CameraFSM::SetState(CameraStateType State, glm::vec3 Offset, glm::vec3 DirectionPosition, float SpendTime,
                         float left, float right, float dleft, float dright) {
  switch (State) {
    case CameraStateType::STATIC:
      staticState->SetStaticState(Offset, left, right);
      SwitchFSM(staticState);
      break;
    case CameraStateType::DYNAMIC:
      // Calling this during a move restarts it: the stored values are replaced, and re-entering
      // computes new speeds.
      dynamicState->SetDynamicState(Offset, DirectionPosition, SpendTime, left, right, dleft, dright);
      SwitchFSM(dynamicState);
      break;
    default:
      SwitchFSM(std::make_shared<CameraState>());
      break;
  }
}

const CameraFSM::CameraState* CameraFSM::Current() const { return dynamic_cast<const CameraState*>(GetState().get()); }

glm::vec3 CameraFSM::Offset() const {
  const CameraState* s = Current();
  return s ? s->m_offset : glm::vec3(0.0f);
}

glm::vec3 CameraFSM::leftPos() const {
  const CameraState* s = Current();
  return s ? s->leftPos : glm::vec3(0.0f);
}

glm::vec3 CameraFSM::rightPos() const {
  const CameraState* s = Current();
  return s ? s->rightPos : glm::vec3(0.0f);
}
