/*
 * Fills a building that has just been placed with enemies and pick-ups from the pools. UpdateData
 * stores the group ids of this placement; each filling method then looks its group up in
 * DashResourse, and the numbers listed there select entries of the building's own point vectors,
 * whose world positions receive the copies. The building must therefore stand in its final place
 * before UpdateData is called. A missing pool object leaves the points unfilled.
 */
#include "levels/dash/DashBuilding.h"

#include <string>

#include "data/GameMain.h"
#include "enemies/ai/AIInitial.h"
#include "enemies/ai/AIScript.h"
#include "engine/core/Log.h"
#include "levels/dash/DashResourse.h"
#include "soldier/core/PropertyBase.h"
#include "soldier/weapons/ActiveTree.h"

namespace {

// Callers take the zero vector as "no such point", so a real point must not lie exactly at the
// world origin.
glm::vec3 PointOf(const engine::Ref<engine::Transform>& point) { return point ? point->position() : glm::vec3(0.0f); }

template <class T>
T EntryOf(const std::vector<T>& values, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : T{};
}

// True when `entry` names one of the points.
bool HasPoint(const DashBuilding::Points& points, int32_t entry) {
  return entry >= 0 && static_cast<size_t>(entry) < points.size() && points[static_cast<size_t>(entry)];
}

using Getter = engine::GameObject* (DashResourse::*)(int32_t);

// One pick-up of template 0 per listed point, in order. The copy is taken (and so switched
// on) before its point is checked: a point the building lacks ends the loop, with that copy
// left on where it was. `capAtPoints` also ends it once as many entries as points were used.
void PlacePickups(const DashBuilding::Points& points, const std::vector<int32_t>& entries, Getter get, bool capAtPoints,
                  bool atPlayerDepth) {
  DashResourse* pools = DashResourse::Instance();
  if (!pools) return;
  // With 2 points and entries 1, 0, 1, the cap stops after two copies; without it a third copy is
  // put on point 1 as well. The copies come from the pool's template 0, whatever the entry says.
  for (size_t k = 0; k < entries.size(); ++k) {
    if (capAtPoints && k >= points.size()) break;
    engine::GameObject* copy = (pools->*get)(0);
    if (!HasPoint(points, entries[k])) break;
    if (!copy) continue;
    glm::vec3 at = points[static_cast<size_t>(entries[k])]->position();
    // The point still gives x and y; z comes from the player, so the pick-up lies in the plane he
    // runs in even if the point was set at another depth.
    if (atPlayerDepth && GameMain::CurrentPlayer) at.z = GameMain::CurrentPlayer->transform().position().z;
    copy->transform().SetPosition(at);
  }
}

}  // namespace

void DashBuilding::UpdateData(const DesignerData::BuildingGroupData& group, int32_t index) {
  // An id missing from a short array becomes 0, and 0 is then looked up like any other id.
  buildingData.EnemyGroupId = EntryOf(group.EnemyGroupIds, index);
  buildingData.HealthGroupId = EntryOf(group.HealthGroupIds, index);
  buildingData.MineGroupId = EntryOf(group.MineGroupIds, index);
  buildingData.MoneyGroupId = EntryOf(group.MoneyGroupIds, index);
  buildingData.WeaponGroupId = EntryOf(group.WeaponGroupIds, index);
  UpdateData();
}

void DashBuilding::UpdateData() {
  UpdateEnemys();
  UpdateHealths();
  UpdateMoneys();
  UpdateWeapons();
  UpdateMines();
}

void DashBuilding::UpdateEnemys() {
  if (EnemyPositions.empty()) return;
  DashResourse* pools = DashResourse::Instance();
  if (!pools) return;
  const DesignerData::EnemyGroup group = pools->GetEnemyGroupById(buildingData.EnemyGroupId);
  for (size_t i = 0; i < group.EnemyIDs.size(); ++i) {
    // EntryOf answers 0 for a missing entry, which would pass as the first point, so the list's
    // size is tested as well. The point is checked before GetEnemy is called; unlike the pick-ups,
    // no enemy is taken for a point that does not exist.
    const int32_t point = EntryOf(group.EnemyPositions, static_cast<int32_t>(i));
    if (i >= group.EnemyPositions.size() || !HasPoint(EnemyPositions, point)) break;
    engine::GameObject* enemy = pools->GetEnemy(group.EnemyIDs[i]);
    if (!enemy) continue;
    enemy->transform().SetPosition(EnemyPositions[static_cast<size_t>(point)]->position());
    // The script name and the proxy's place are settled before Refresh, so it runs with the values
    // of this placement and not with those left from the copy's last use.
    if (auto* setup = enemy->GetComponent<AIInitial>()) {
      if (i < group.EnemyAIs.size())
        setup->AIName = group.EnemyAIs[i];
      else
        engine::Log::Error("enemy group " + std::to_string(buildingData.EnemyGroupId) +
                           " names no AI script for enemy " + std::to_string(i) + "; it keeps " + setup->AIName);
      if (setup->m_AIEnemy)
        if (engine::GameObject* proxy = setup->m_AIEnemy->AppearGO.get()) {
          // The proxy is moved first and switched on second, so that it does not become active at
          // its old place.
          proxy->transform().SetPosition(enemy->transform().position());
          SetActiveRecursively(*proxy, true);
        }
      setup->Refresh();
    }
    // A pooled enemy may have died in its last use, so it is revived once it has been placed and
    // set up.
    if (auto* property = enemy->GetComponent<PropertyBase>()) property->Relive();
  }
}

void DashBuilding::UpdateHealths() {
  // Health and mines are not capped by the number of points and keep the depth of their points.
  if (DashResourse* pools = DashResourse::Instance())
    PlacePickups(HealthsPositions, pools->GethealthGroupById(buildingData.HealthGroupId).Positions,
                 &DashResourse::GetHealth, false, false);
}

void DashBuilding::UpdateMoneys() {
  // Money is capped by the number of points and moved to the player's depth; weapons are capped
  // too but keep their own depth.
  if (DashResourse* pools = DashResourse::Instance())
    PlacePickups(MoneysPositions, pools->GetMoneyGroupById(buildingData.MoneyGroupId).Positions,
                 &DashResourse::GetMoney, true, true);
}

void DashBuilding::UpdateWeapons() {
  if (DashResourse* pools = DashResourse::Instance())
    PlacePickups(WeaponsPositions, pools->GetWeaponGroupById(buildingData.WeaponGroupId).Positions,
                 &DashResourse::GetWeapon, true, false);
}

void DashBuilding::UpdateMines() {
  if (DashResourse* pools = DashResourse::Instance())
    PlacePickups(MinesPositions, pools->GetMineGroupById(buildingData.MineGroupId).Positions, &DashResourse::GetMine,
                 false, false);
}

glm::vec3 DashBuilding::GetFirstDeadPoint() const { return PointOf(DeadPositionFirst); }
glm::vec3 DashBuilding::GetLastDeadPoint() const { return PointOf(DeadPositionLast); }
glm::vec3 DashBuilding::GetPanelPoint() const { return PointOf(PanelPosition); }
float DashBuilding::GetDeadWorldLine() const { return DeadPositionFirst ? DeadPositionFirst->position().y : 0.0f; }

void DashBuilding::Reflect(engine::TypeInfo<DashBuilding>& t) {
  t.Field("buildingData", &DashBuilding::buildingData, "spawn-group ids of the current placement")
      .Field("EnemyPositions", &DashBuilding::EnemyPositions, "enemy spawn points")
      .Field("MoneysPositions", &DashBuilding::MoneysPositions, "money spawn points")
      .Field("WeaponsPositions", &DashBuilding::WeaponsPositions, "weapon pick-up spawn points")
      .Field("HealthsPositions", &DashBuilding::HealthsPositions, "health pick-up spawn points")
      .Field("MinesPositions", &DashBuilding::MinesPositions, "mine spawn points")
      .Field("DeadPositionFirst", &DashBuilding::DeadPositionFirst, "left end of the walkable top")
      .Field("DeadPositionLast", &DashBuilding::DeadPositionLast, "right end of the walkable top")
      .Field("PanelPosition", &DashBuilding::PanelPosition, "where the best-distance marker goes");
}
