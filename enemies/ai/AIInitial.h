#pragma once
// Names a table-driven enemy's script and has it queued before the enemy's first frame;
// restarts it when the level code reuses a pooled enemy with a new name. Also carries a
// three-event editor script that nothing queues.
#include <string>

#include "enemies/ai/AIScript.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"

class AIInitial : public engine::Component {
 public:
  void Start() override;

  // Empties both event queues, drops the running event and queues the script AIName. The
  // AI's own name, and so its follow-up script, stays the one it was started with.
  void Refresh();
  // Queues the editor events and conditions.
  void Initial();

  static void Reflect(engine::TypeInfo<AIInitial>& t);

  engine::Ref<AIScript> m_AIEnemy;
  ObjectEvent::EventType type = ObjectEvent::EventType::TIME;
  AIScript::AIActionUp actionUp = AIScript::AIActionUp::Fire;
  AIScript::AIActionDown actionDown = AIScript::AIActionDown::IDLE;
  float lastTime = 0.0f;
  engine::Ref<engine::Transform> nextPosition;
  ObjectEvent::EventType type2 = ObjectEvent::EventType::TIME;
  AIScript::AIActionUp actionUp2 = AIScript::AIActionUp::Fire;
  AIScript::AIActionDown actionDown2 = AIScript::AIActionDown::IDLE;
  float lastTime2 = 0.0f;
  engine::Ref<engine::Transform> nextPosition2;
  ObjectEvent::EventType type3 = ObjectEvent::EventType::TIME;
  AIScript::AIActionUp actionUp3 = AIScript::AIActionUp::Fire;
  AIScript::AIActionDown actionDown3 = AIScript::AIActionDown::IDLE;
  float lastTime3 = 0.0f;
  engine::Ref<engine::Transform> nextPosition3;
  AICondition::CondtionType ctype1 = AICondition::CondtionType::DISTANCE;
  float cdistance1 = 1.0f;
  float clastTime1 = 0.0f;
  AICondition::CondtionType ctype2 = AICondition::CondtionType::DISTANCE;
  float cdistance2 = 1.0f;
  float clastTime2 = 0.0f;
  std::string AIName;

 private:
  AIScript* FindAI();
  bool QueueScript(AIScript& ai);
};
