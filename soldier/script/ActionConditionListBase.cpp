#include "soldier/script/ActionConditionListBase.h"

#include "engine/core/Time.h"

void ActionConditionListBase::Update() {
  if (actionIndex < 0 || actionIndex >= static_cast<int>(actionList.size())) return;
  // A copy: the callbacks may append to the list, which would free the step while it runs.
  const MonoConditionScript step = actionList[actionIndex];
  if (actionTime >= step.LastTime() || step.NextCondition()) {
    actionTime = 0.0f;
    step.Action();
    ++actionIndex;
  } else {
    actionTime += engine::Time::deltaTime();
  }
}
