/*
 * Describes to the engine the designer records that are also scene fields. Each Reflect fills the
 * StructInfo it is given with a name, a member pointer and a text per member. The header only
 * forward-declares StructInfo, so these bodies sit here, where Fields.h is included.
 */
#include "data/tables/DesignerData.h"
#include "engine/scene/Fields.h"

// This list is separate from BuildingData::Members, so a new member has to be added to both to be
// known to both.
void DesignerData::BuildingData::Reflect(engine::StructInfo<BuildingData>& s) {
  s.Field("Id", &BuildingData::Id, "building id")
      .Field("High", &BuildingData::High, "height of the roof")
      .Field("EnemyGroupId", &BuildingData::EnemyGroupId, "enemy group placed on it")
      .Field("MoneyGroupId", &BuildingData::MoneyGroupId, "money group placed on it")
      .Field("WeaponGroupId", &BuildingData::WeaponGroupId, "weapon pick-up group placed on it")
      .Field("HealthGroupId", &BuildingData::HealthGroupId, "health pick-up group placed on it")
      .Field("MineGroupId", &BuildingData::MineGroupId, "mine group placed on it");
}

// The three lists run in parallel: EnemyAIs[1], EnemyIDs[1] and EnemyPositions[1] describe the
// second enemy.
void DesignerData::EnemyGroup::Reflect(engine::StructInfo<EnemyGroup>& s) {
  s.Field("Id", &EnemyGroup::Id, "label")
      .Field("level", &EnemyGroup::level, "label")
      .Field("EnemyAIs", &EnemyGroup::EnemyAIs, "per enemy: the AI script it runs")
      .Field("EnemyIDs", &EnemyGroup::EnemyIDs, "per enemy: its template index in the run's enemy pool")
      .Field("EnemyPositions", &EnemyGroup::EnemyPositions, "per enemy: the building's enemy point it stands on");
}

// Positions holds numbers of points on the building, not coordinates.
void DesignerData::MoneyGroup::Reflect(engine::StructInfo<MoneyGroup>& s) {
  s.Field("Positions", &MoneyGroup::Positions, "the building's money points that get a coin");
}

void DesignerData::WeaponGroup::Reflect(engine::StructInfo<WeaponGroup>& s) {
  s.Field("Positions", &WeaponGroup::Positions, "the building's weapon points that get a crate");
}

void DesignerData::HealthGroup::Reflect(engine::StructInfo<HealthGroup>& s) {
  s.Field("Positions", &HealthGroup::Positions, "the building's health points that get a kit");
}

void DesignerData::MineGroup::Reflect(engine::StructInfo<MineGroup>& s) {
  s.Field("Positions", &MineGroup::Positions, "the building's mine points that get a mine");
}
