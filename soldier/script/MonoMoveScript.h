#pragma once
// One timed step of a scripted sequence: what it does and how long after the previous
// step it fires (seconds in the step runners, frames on the boss timeline's tracks).
#include <functional>
#include <utility>

using MonoScriptDelegate = std::function<void()>;
using ConditionDelegate = std::function<bool()>;

class MonoMoveScript {
 public:
  MonoMoveScript(float time, MonoScriptDelegate action) : monoScriptDelegate(std::move(action)), m_lastTime(time) {}

  float LastTime() const { return m_lastTime; }
  void SetLastTime(float time) { m_lastTime = time; }
  void Action() const {
    if (monoScriptDelegate) monoScriptDelegate();
  }

  MonoScriptDelegate monoScriptDelegate;

 private:
  float m_lastTime = 0.0f;
};
