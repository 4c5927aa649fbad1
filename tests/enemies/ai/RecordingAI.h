#pragma once
// A brain with no body: records what the AI step asks of one, for the queue tests.
#include <string>
#include <vector>

#include "enemies/ai/AIScript.h"

namespace enemy_test {

class RecordingAI : public AIScript {
 public:
  using AIScript::PlayAction;
  void PlayAction(glm::vec3 direction) override {
    calls.push_back(std::string("start ") + Name(currentObjectEvent->actionDown) + (direction.x >= 0 ? " L" : " R"));
  }
  void PlayAction() override { calls.push_back(std::string("replay ") + Name(currentObjectEvent->actionDown)); }
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

inline ObjectEvent Event(AIScript::AIActionDown down, float lastTime) {
  ObjectEvent e;
  e.actionDown = down;
  e.lastTime = lastTime;
  return e;
}

inline AICondition Condition(AICondition::CondtionType type, float value) {
  AICondition c;
  c.type = type;
  c.lastTime = c.distance = value;
  return c;
}

// A script of rows {upper None, lower, TIME 0}: each row ends in its first replay.
inline ManAIList Script(const std::string& id, std::vector<AIScript::AIActionDown> downs, const std::string& next) {
  ManAIList script;
  script.ID = id;
  script.NextID = next;
  for (AIScript::AIActionDown d : downs) script.AIActions.push_back({4, static_cast<int>(d), 1, 0.0f});
  return script;
}

}  // namespace enemy_test
