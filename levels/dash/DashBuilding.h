#pragma once
// A building of the endless run: the points where enemies, money, weapon and health
// pick-ups and mines may appear, the two ends of its walkable top (between which and the
// neighbours' ends the gaps lie) and the place of the best-distance marker. Each placement
// hands it its group and index, and it fills its points from the spawn groups named there.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "data/tables/DesignerData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"

class DashBuilding : public engine::Component {
 public:
  using Points = std::vector<engine::Ref<engine::Transform>>;

  // Copies entry `index` of the group's spawn-group ids, then fills the points.
  virtual void UpdateData(const DesignerData::BuildingGroupData& group, int32_t index);
  // Enemies, health, money, weapons, mines, in that order.
  void UpdateData();
  void UpdateEnemys();
  void UpdateHealths();
  void UpdateMoneys();
  void UpdateWeapons();
  void UpdateMines();

  // World positions; (0, 0, 0) for a point the building lacks.
  glm::vec3 GetFirstDeadPoint() const;
  glm::vec3 GetLastDeadPoint() const;
  glm::vec3 GetPanelPoint() const;
  // The height of the first dead point, or 0.
  float GetDeadWorldLine() const;

  static void Reflect(engine::TypeInfo<DashBuilding>& t);

  DesignerData::BuildingData buildingData;
  Points EnemyPositions;
  Points MoneysPositions;
  Points WeaponsPositions;
  Points HealthsPositions;
  Points MinesPositions;
  engine::Ref<engine::Transform> DeadPositionFirst;
  engine::Ref<engine::Transform> DeadPositionLast;
  engine::Ref<engine::Transform> PanelPosition;
};
