/*
 * Adds up frame time until it reaches the current step's delay, fires that step, then restarts the
 * clock for the next. With a delay of 0.4 and frames of 0.25, the step fires on the third Update.
 */
#include "soldier/script/WeaponUnitHandle.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "soldier/script/FloatText.h"

void WeaponUnitHandle::Start() {
  actionTime = 0.0f;
  actionIndex = 0;
}

void WeaponUnitHandle::Update() {
  if (actionIndex < 0 || actionIndex >= static_cast<int>(actionList.size())) return;
  if (actionTime >= actionList[actionIndex].LastTime()) {
    // A copy, because the callback may change actionList and free the stored step while it runs.
    const MonoMoveScript step = actionList[actionIndex];
    engine::Log::Info("Action : actionTime" + FloatText(actionTime) + "LastTime  " + FloatText(step.LastTime()) +
                      " actionIndex " + std::to_string(actionIndex));
    const uint32_t restarts = m_restartCount;
    step.Action();
    actionTime = 0.0f;
    if (restarts == m_restartCount) ++actionIndex;
  } else {
    actionTime += engine::Time::deltaTime();
  }
}

void WeaponUnitHandle::StartScript() {
  actionTime = 0.0f;
  actionIndex = 0;
  ++m_restartCount;
}
