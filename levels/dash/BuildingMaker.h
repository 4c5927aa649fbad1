#pragma once
// The endless run's ground: building groups laid one building at a time just before they
// come into view on the right, each group drawn at random from the current list, with a
// stage trigger where each group begins, a kill box across each gap, the buildings' spawn
// points filled, and the best-distance marker on the building that stands beyond it.
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "data/tables/DesignerData.h"
#include "engine/scene/Object.h"

class DashBuilding;

class BuildingMaker {
 public:
  using GroupList = std::vector<DesignerData::BuildingGroupData>;

  // Where the first group after a reset begins; its z is the depth of every building.
  static constexpr glm::vec3 kStartOrigin{37.22617f, 0.0f, -5.426058f};
  static constexpr float kStartSpeed = 10.0f;
  static constexpr int32_t kStartLevel = -1;
  // Buildings closer than this (units) touch: no kill box is laid between them.
  static constexpr float kNoGap = 0.05f;
  // A best distance the run never reaches: the marker has been placed.
  static constexpr int32_t kMarkerPlaced = 1000000;

  BuildingMaker();

  // Back to the start of the run's ground; keeps the building placed last, its position,
  // its tilt and the group drawn last.
  void Reset();
  // Starts a group only when none is in progress.
  void Refresh();
  // Starts the next group: the origin moves past the last one, a staged list takes over,
  // a group is drawn (never the one drawn just before, when there is a choice) and its
  // stage trigger laid.
  void UpdateGroupData();
  // Places at most one building: the next one, once its place is in view.
  void Update();
  // Moves the origin to building `index` of the current group and returns its place.
  glm::vec3 GetNextPosition(int32_t index);
  // Takes the saved best distance again, so the marker is placed anew in the coming run.
  void ArmBestDistanceMarker();

  std::optional<DesignerData::BuildingGroupData> currentBuildingGroupData;
  std::optional<GroupList> StateGroupList;
  std::optional<GroupList> NextStateGroupList;
  float NextStateDataSpeed = kStartSpeed;
  int32_t NextStateDataLevel = kStartLevel;
  glm::vec3 BuildingGroupPositionOffset = kStartOrigin;
  engine::Ref<DashBuilding> currentDashBuilding;
  glm::vec3 nextDashBuildingPosition{0.0f};
  float nextZrotation = 0.0f;
  int32_t currentBuildingIndex = 0;
  int32_t highestDistance = 0;
  glm::vec3 preDeadPoint{0.0f};
  int32_t preRand = 0;

 private:
  void PlaceBestDistanceMarker(const DashBuilding& building);
};
