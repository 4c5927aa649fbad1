/*
 * Register only appends a record; the receiver reference is resolved at destruction, so an object
 * that was null from the start or went away in between is logged and skipped.
 */
#include "screens/briefing/UtilLevelPlayer.h"

#include "engine/core/Log.h"

void UtilLevelPlayer::Register(engine::GameObject* gameObject, const std::string& functionName, engine::Value param) {
  m_function.push_back({engine::Ref<engine::GameObject>(gameObject), functionName, std::move(param)});
}

void UtilLevelPlayer::OnDestroy() {
  for (const OnDestroyCallFunction& call : m_function) {
    engine::GameObject* receiver = call.m_gameObject.get();
    if (!receiver) {
      engine::Log::Warning(gameObject().name() + ": the receiver of \"" + call.m_functionName + "\" is null");
      continue;
    }
    receiver->SendMessage(call.m_functionName, call.m_param);
  }
}
