/*
 * Holds the AI tables by id and turns a script's rows into queued events and conditions on an
 * AIScript. Awake fills both tables once from the readers; after that AIInitial asks for a script
 * by name, and the AI's Refill asks for its follow-up when queue 1 is empty. Rows are checked
 * while loading, so the casts in GenerateAction can rely on valid action numbers.
 */
#include "enemies/ai/AISystem.h"

#include "enemies/ai/AIScript.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/World.h"

namespace {

// A row whose action is not a member of the vocabulary cannot be played; the whole script
// is refused so that its soldier stands idle rather than acting out half a script.
bool RowsPlayable(const ManAIList& script) {
  // Upper actions 0 to 4 and lower actions 0 to 10 pass; one row with an upper action of 5 refuses
  // the whole script.
  for (const AIAction_cfg& row : script.AIActions) {
    if (row.actionUp < 0 || row.actionUp >= AIScript::kActionUpCount) return false;
    if (row.actionDown < 0 || row.actionDown >= AIScript::kActionDownCount) return false;
  }
  return true;
}

}  // namespace

AISystem* AISystem::Instance() {
  return engine::FindOrAddSceneSingleton(aiSystem, "AISystem", "No AISystem  Sceneling!");
}

// The two tables load independently: a reader that returns nothing leaves its own table unfilled
// and the other is still read.
void AISystem::Awake() {
  if (auto scripts = ManAIListReader::Read()) AddScripts(std::move(*scripts));
  if (auto kinds = EnemyAIDataReader::Read()) AddEnemyKinds(std::move(*kinds));
}

void AISystem::AddScripts(std::vector<ManAIList> scripts) {
  std::vector<std::string> added;
  for (ManAIList& script : scripts) {
    if (ManAIHashtable.contains(script.ID)) {
      engine::Log::Error("ManAIList: the script id \"" + script.ID + "\" is repeated; the first is kept");
      continue;
    }
    if (!RowsPlayable(script)) {
      engine::Log::Error("ManAIList: the script \"" + script.ID + "\" names an unknown action and is left out");
      continue;
    }
    // The id is copied before the script is moved into the table, because the second pass needs it
    // afterwards.
    added.push_back(script.ID);
    ManAIHashtable.emplace(script.ID, std::move(script));
  }
  // Follow-ups are checked once the whole batch is in, so a script may name one listed further
  // down. An unknown follow-up is only logged; the script itself stays playable.
  for (const std::string& id : added) {
    const std::string& next = ManAIHashtable.at(id).NextID;
    if (!next.empty() && !ManAIHashtable.contains(next))
      engine::Log::Error("ManAIList: the script \"" + id + "\" is followed by the unknown script \"" + next + "\"");
  }
}

void AISystem::AddEnemyKinds(std::vector<EnemyAIData> kinds) {
  for (EnemyAIData& kind : kinds) {
    if (EnemtAIHashtable.contains(kind.ID)) {
      engine::Log::Error("EnemyAI: the enemy kind \"" + kind.ID + "\" is repeated; the first is kept");
      continue;
    }
    EnemtAIHashtable.emplace(kind.ID, std::move(kind));
  }
}

// Every row runs for 1000 s unless its condition ends it first, so the condition decides.
void AISystem::GenerateAction(AIScript* m_AIScript, const std::string& AIName) {
  auto it = ManAIHashtable.find(AIName);
  if (it == ManAIHashtable.end() || !m_AIScript) return;
  for (const AIAction_cfg& row : it->second.AIActions) {
    ObjectEvent event2;
    event2.lastTime = 1000.0f;
    event2.type = ObjectEvent::EventType::TIME;
    event2.actionUp = static_cast<AIScript::AIActionUp>(row.actionUp);
    event2.actionDown = static_cast<AIScript::AIActionDown>(row.actionDown);
    if (event2.actionDown == AIScript::AIActionDown::EXPLORE)
      engine::Log::Info("event2.actionDown == AIScript.AIActionDown.EXPLORE + " + AIName);
    m_AIScript->Enqueue(AIScript::QueueIdex::AIAction, std::move(event2));

    AICondition condition;
    condition.type = static_cast<AICondition::CondtionType>(row.type);
    // One table number serves both kinds: a param of 3 means 3 units for a DISTANCE condition and
    // 3 s for a TIME condition, and the type decides which field is read.
    condition.distance = row.param;
    condition.lastTime = row.param;
    m_AIScript->ConditionQueue.Enqueue(condition);
  }
}

// Looks up the script after AIName and queues that one, not AIName itself. The returned id is
// empty when AIName is unknown, but a follow-up id is returned even if no script exists under it
// and nothing was queued.
std::string AISystem::GenerateNextAction(AIScript* m_AIScript, const std::string& AIName) {
  auto it = ManAIHashtable.find(AIName);
  if (it == ManAIHashtable.end()) return {};
  const std::string next = it->second.NextID;
  GenerateAction(m_AIScript, next);
  return next;
}
