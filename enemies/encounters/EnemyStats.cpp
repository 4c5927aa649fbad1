/*
 * Copies table numbers onto a freshly made enemy. The kind leads to a designer row, whose NId
 * leads to the numerical row, and the level picks one entry from each array there. Movement speeds
 * come from the designer row and are set even when the level is out of range; weapon numbers and
 * hit points need a valid level.
 */
#include "enemies/encounters/EnemyStats.h"

#include <vector>

#include "data/DataCenter.h"
#include "data/conf/ParseInt.h"
#include "enemies/robots/RobotContral.h"
#include "enemies/robots/RobotProperty.h"
#include "enemies/robots/weapons/RobotWeaponBase.h"
#include "engine/core/Log.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/weapons/BulletEmitter.h"

namespace enemy_stats {
namespace {

template <class T>
bool Has(const std::vector<T>& values, int index) {
  // The sign is tested first, because a negative index would turn into a huge number in the cast.
  return index >= 0 && static_cast<size_t>(index) < values.size();
}

// All five arrays must hold the level, since Apply reads them without further checks; one short
// array rejects the level for all of them.
bool LevelInRows(const NumericalData::EnemyData& row, int level) {
  return Has(row.AttackUp, level) && Has(row.AttackDown, level) && Has(row.BulletSpeed, level) && Has(row.Hp, level) &&
         Has(row.FlySpeed, level);
}

}  // namespace

void Apply(engine::GameObject& enemy, int kind, int level) {
  const DataConf& conf = DataCenter::Conf();
  const DesignerData::Enemy* design = conf.GetEnemyDesignInfo(kind);
  if (!design) return;
  const NumericalData::EnemyData* numbers = conf.GetEnemyInfo(design->NId);
  if (!numbers) return;

  const bool indexed = LevelInRows(*numbers, level);
  if (!indexed)
    engine::Log::Error(enemy.name() + ": the enemy table has no level " + std::to_string(level) + " for kind " +
                       std::to_string(kind) + "; it keeps its template's fire, damage and hit points");
  // Doesn't check its index, so it may be called only where `indexed` is true.
  const auto at = [level](const auto& values) { return values[static_cast<size_t>(level)]; };
  const float rate = indexed ? at(numbers->BulletSpeed) : 0.0f;
  // A rate of 0 must not reach the weapons: 60 / rate below would divide by zero.
  const bool firing = indexed && rate > 0.0f;
  if (indexed && !firing)
    engine::Log::Error(enemy.name() + ": the enemy table's fire rate for kind " + std::to_string(kind) +
                       " is not above 0; its weapons keep their template's rate");

  if (auto* soldier = enemy.GetComponent<PlayerContral>()) {
    soldier->Velocity.x = design->MoveSpeed;
    soldier->Velocity.y = design->JumpSpeed;
    soldier->DodgeVelocity.x = design->DodgeSpeed;
    for (const engine::Ref<engine::GameObject>& gun : soldier->GUNObject) {
      BulletEmitter* emitter = gun ? gun->GetComponentInChildren<BulletEmitter>(true) : nullptr;
      if (!emitter || !indexed) continue;
      engine::Log::Info(emitter->gameObject().name());
      // 120 shots a minute become a frequency of 2 shots per second here, and for a robot a circle
      // of 60 / 120 = 0.5 seconds per shot.
      if (firing) emitter->frequency = rate / 60.0f;
      emitter->DamageUp = at(numbers->AttackUp);
      emitter->DamageDown = at(numbers->AttackDown);
      emitter->BulletSpeed = at(numbers->FlySpeed);
    }
  }
  if (auto* robot = enemy.GetComponent<RobotContral>()) {
    robot->Velocity.x = design->MoveSpeed;
    robot->Velocity.y = design->JumpSpeed;
    if (RobotWeaponBase* weapon = robot->bulletEmitter.get(); weapon && indexed) {
      if (firing) weapon->circle = 60.0f / rate;
      weapon->DamageUp = at(numbers->AttackUp);
      weapon->DamageDown = at(numbers->AttackDown);
      weapon->BulletSpeed = at(numbers->FlySpeed);
    }
  }
  if (!indexed) return;
  // Only one of the two is written; an enemy with a PlayerProperty never gets to the robot branch.
  if (auto* property = enemy.GetComponent<PlayerProperty>())
    property->CurrentHP = at(numbers->Hp);
  else if (auto* robotProperty = enemy.GetComponent<RobotProperty>())
    robotProperty->CurrentHP = at(numbers->Hp);
}

int ParseKind(const std::string& text, const std::string& where) {
  int kind = 0;
  // Only the parse is tested, so a number outside the known kinds comes back unchanged and the
  // caller must check its range. The text "0" gives 0 without a log entry.
  if (ParseInt(text, kind)) return kind;
  engine::Log::Error(where + ": enemy kind \"" + text + "\" is not a number; it is left out");
  return 0;
}

}  // namespace enemy_stats
