#include "enemies/boss/EnemyBossUnitHandle.h"

#include <string>

#include "data/DataCenter.h"
#include "enemies/boss/RobotBossProperty.h"
#include "engine/core/Log.h"

void EnemyBossUnitHandle::Start() {
  ScriptUnitHandle::Start();
  SetBossLevel();
}

void EnemyBossUnitHandle::SetBossLevel() {
  auto* property = GetComponent<RobotBossProperty>();
  if (!property) return;
  const int character = DataCenter::State().GetCurrentCharactor();
  DataSave& save = DataCenter::Save();
  if (!save.IsCharacterUnlock(character)) {
    engine::Log::Error(gameObject().name() + ": character " + std::to_string(character) +
                       " has no saved level; the boss keeps " + std::to_string(property->MaxHP) + " hit points");
    return;
  }
  const int level = save.GetCharacterLv(character);
  const NumericalData::EnemyData* row = DataCenter::Conf().GetEnemyInfo(kBossEnemyId);
  if (!row || level < 1 || static_cast<size_t>(level) > row->Hp.size()) {
    engine::Log::Error(gameObject().name() + ": the enemy table has no boss hit points (row " +
                       std::to_string(kBossEnemyId) + ") for level " + std::to_string(level) + "; the boss keeps " +
                       std::to_string(property->MaxHP) + " hit points");
    return;
  }
  const int hp = row->Hp[static_cast<size_t>(level - 1)];
  property->MaxHP = hp;
  property->CurrentHP = hp;
}

void EnemyBossUnitHandle::Reflect(engine::TypeInfo<EnemyBossUnitHandle>& t) { t.Base<ScriptUnitHandle>(); }
