/*
 * Bundles an action with a delay and an optional condition; a runner asks LastTime and
 * NextCondition whether the step is due, then calls Action.
 */
#pragma once
// A timed step that its condition may fire before its delay has passed.
#include <utility>

#include "soldier/script/MonoMoveScript.h"

class MonoConditionScript {
 public:
  MonoConditionScript(float time, MonoScriptDelegate action, ConditionDelegate condition)
      : monoScriptDelegate(std::move(action)), conditionDelegate(std::move(condition)), m_lastTime(time) {}

  float LastTime() const { return m_lastTime; }
  void SetLastTime(float time) { m_lastTime = time; }
  void Action() const {
    if (monoScriptDelegate) monoScriptDelegate();
  }
  // An empty condition answers false, which leaves the delay alone to fire the step.
  bool NextCondition() const { return conditionDelegate && conditionDelegate(); }

  MonoScriptDelegate monoScriptDelegate;
  ConditionDelegate conditionDelegate;

 private:
  float m_lastTime = 0.0f;
};
