#include "soldier/script/WeaponUnitHandle.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

// Shortest text that reads back as the same float ("0.4", "1", "1.2").
std::string FloatText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

}  // namespace

void WeaponUnitHandle::Start() {
  actionTime = 0.0f;
  actionIndex = 0;
}

void WeaponUnitHandle::Update() {
  if (actionIndex < 0 || actionIndex >= static_cast<int>(actionList.size())) return;
  if (actionTime >= actionList[actionIndex].LastTime()) {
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
