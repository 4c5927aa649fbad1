#include "soldier/script/ActionListBase.h"

#include "engine/core/Time.h"

void ActionListBase::Update() {
  if (actionIndex < 0 || actionIndex >= static_cast<int>(actionList.size())) return;
  if (actionTime >= actionList[actionIndex].LastTime()) {
    actionTime = 0.0f;
    // A copy: the callback may append to or clear the list, which would free the step
    // while it runs.
    const MonoMoveScript step = actionList[actionIndex];
    const uint32_t clears = m_clearCount;
    step.Action();
    if (clears == m_clearCount) ++actionIndex;
  } else {
    actionTime += engine::Time::deltaTime();
  }
}

void ActionListBase::Clear() {
  actionTime = 0.0f;
  actionIndex = 0;
  actionList.clear();
  ++m_clearCount;
}
