#pragma once
// The scene's AI tables: the action scripts ("DATA/ManAIList") and the scripts each enemy
// kind may use ("DATA/EnemyAI"), read when the "AISystem" object is created. It turns a
// script into queued AI events: one event and one ending condition per row, behind
// whatever the AI's script queue and condition queue already hold.
#include <string>
#include <unordered_map>
#include <vector>

#include "data/tables/EnemyAIData.h"
#include "data/tables/ManAIList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class AIScript;

class AISystem : public engine::Component {
 public:
  // The cached instance, else the first in the scene, else one added to the object
  // "AISystem"; none (logged) when that object is missing.
  static AISystem* Instance();

  void Awake() override;

  // Appends the script AIName to the AI's queues; an id the table lacks appends nothing.
  void GenerateAction(AIScript* m_AIScript, const std::string& AIName);
  // Appends the follow-up of the script AIName and answers its id; "" (nothing appended)
  // when AIName is not in the table.
  std::string GenerateNextAction(AIScript* m_AIScript, const std::string& AIName);
  bool HasScript(const std::string& AIName) const { return ManAIHashtable.contains(AIName); }

  // Adds table rows: a repeated id keeps the first, a script naming an unknown action is
  // left out; both, and a follow-up id the table lacks, are logged.
  void AddScripts(std::vector<ManAIList> scripts);
  void AddEnemyKinds(std::vector<EnemyAIData> kinds);

  inline static engine::Ref<AISystem> aiSystem;
  std::unordered_map<std::string, ManAIList> ManAIHashtable;
  // Enemy kind as decimal text to the scripts that kind may use; the level composer draws from it.
  std::unordered_map<std::string, EnemyAIData> EnemtAIHashtable;
};
