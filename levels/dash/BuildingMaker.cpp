/*
 * Lays the ground of the run as a stream. UpdateGroupData draws a group and works out the place of
 * its first building; Update then waits for that place to come into view, fetches the building
 * from the pools, fills it and moves on to the next place or the next group.
 * BuildingGroupPositionOffset is the running x that ties all of this together, so the steps must
 * happen in order. Without a current group Update does nothing until Refresh or UpdateGroupData
 * starts one.
 */
#include "levels/dash/BuildingMaker.h"

#include <string>

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "data/MissionMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "levels/dash/DashBuilding.h"
#include "levels/dash/DashResourse.h"
#include "soldier/camera/CameraContral.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

template <class T>
T EntryOf(const std::vector<T>& values, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : T{};
}

// Every per-building array of a group has one entry per building; a short one reads as 0.
void CheckGroup(const DesignerData::BuildingGroupData& g) {
  const size_t n = g.BuildingIds.size();
  const bool whole = g.BuildingHighs.size() >= n && g.Distances.size() >= n && g.ZRotation.size() >= n &&
                     g.EnemyGroupIds.size() >= n && g.MoneyGroupIds.size() >= n && g.WeaponGroupIds.size() >= n &&
                     g.HealthGroupIds.size() >= n && g.MineGroupIds.size() >= n;
  if (n == 0)
    engine::Log::Error("building group " + std::to_string(g.Id) + " has no buildings; the run's ground ends here");
  else if (!whole)
    engine::Log::Error("building group " + std::to_string(g.Id) +
                       " has fewer heights, distances, tilts or spawn groups than buildings; the missing ones are 0");
}

}  // namespace

BuildingMaker::BuildingMaker() {
  nextDashBuildingPosition = glm::vec3(0.0f);
  preDeadPoint = glm::vec3(0.0f);
  Reset();
}

void BuildingMaker::Reset() {
  currentBuildingIndex = 0;
  currentBuildingGroupData.reset();
  BuildingGroupPositionOffset = kStartOrigin;
  preDeadPoint = glm::vec3(0.0f);
  StateGroupList.reset();
  NextStateGroupList.reset();
  highestDistance = DataCenter::Save().GetHighestDistance();
  NextStateDataSpeed = kStartSpeed;
  NextStateDataLevel = kStartLevel;
}

void BuildingMaker::ArmBestDistanceMarker() { highestDistance = DataCenter::Save().GetHighestDistance(); }

void BuildingMaker::Refresh() {
  // A group in progress is left to finish, so a list handed over in the middle of it counts from
  // the next draw.
  if (!currentBuildingGroupData) UpdateGroupData();
}

glm::vec3 BuildingMaker::GetNextPosition(int32_t index) {
  const DesignerData::BuildingGroupData& group = *currentBuildingGroupData;
  // Distances add up while heights do not. From x 40 with distances 0, 20 and 15 the buildings
  // stand at 40, 60 and 75, each at the origin's y plus its own height. A second call for the same
  // index would move the origin twice.
  BuildingGroupPositionOffset.x += EntryOf(group.Distances, index);
  nextZrotation = EntryOf(group.ZRotation, index);
  const glm::vec3& origin = BuildingGroupPositionOffset;
  return {origin.x, origin.y + EntryOf(group.BuildingHighs, index), origin.z};
}

void BuildingMaker::UpdateGroupData() {
  if (currentBuildingGroupData) BuildingGroupPositionOffset.x += currentBuildingGroupData->LastDistance;
  if (NextStateGroupList) {
    // The staged list takes over here, between groups, so a change of level never cuts a group
    // short.
    StateGroupList = std::move(NextStateGroupList);
    NextStateGroupList.reset();
  }
  if (!StateGroupList || StateGroupList->empty()) {
    engine::Log::Error("BuildingMaker: no building groups to draw from; no more buildings are laid");
    currentBuildingGroupData.reset();
    return;
  }
  const int32_t count = static_cast<int32_t>(StateGroupList->size());
  int32_t drawn = engine::Random::Range(0, count);
  // A repeated draw moves one on and wraps: with 3 groups, a 2 after a 2 becomes 0. With a single
  // group the result is 0 again.
  if (drawn == preRand) drawn = (drawn + 1) % count;
  preRand = drawn;

  currentBuildingGroupData = (*StateGroupList)[static_cast<size_t>(drawn)];
  CheckGroup(*currentBuildingGroupData);
  if (currentBuildingGroupData->BuildingIds.empty()) {
    currentBuildingGroupData.reset();
    return;
  }
  currentBuildingIndex = 0;
  nextDashBuildingPosition = GetNextPosition(0);
  if (DashResourse* pools = DashResourse::Instance())
    pools->SetSpeedBox(nextDashBuildingPosition, NextStateDataLevel, NextStateDataSpeed);
}

void BuildingMaker::Update() {
  if (!currentBuildingGroupData) return;
  CameraContral* camera = GameMain::cameraContral.get();
  if (!camera || !camera->IsInCamera(nextDashBuildingPosition)) return;

  if (currentDashBuilding) {
    const glm::vec3 last = currentDashBuilding->GetLastDeadPoint();
    // A building without an end point leaves the older end in force, so the next kill box reaches
    // back across it. The end must be read before currentDashBuilding is replaced below.
    if (last != glm::vec3(0.0f)) preDeadPoint = last;
  }

  // The group may be replaced only at the very end, when the next one starts.
  const DesignerData::BuildingGroupData& group = *currentBuildingGroupData;
  DashResourse* pools = DashResourse::Instance();
  engine::GameObject* building = pools ? pools->GetBuilding(EntryOf(group.BuildingIds, currentBuildingIndex)) : nullptr;
  currentDashBuilding = building ? building->GetComponent<DashBuilding>() : nullptr;
  if (building) {
    // The building is moved before its dead points, panel and spawn points are used, because those
    // are read as world positions.
    engine::Transform& t = building->transform();
    t.SetPosition(nextDashBuildingPosition);
    const glm::vec3 euler = t.localEulerAngles();
    t.SetLocalEulerAngles({euler.x, euler.y, nextZrotation});
  }
  if (DashBuilding* placed = currentDashBuilding.get()) {
    const glm::vec3 first = placed->GetFirstDeadPoint();
    // Roofs that touch leave no gap to fall into: a kill box there would kill on the roof.
    if (preDeadPoint.x > 0.0f && first != glm::vec3(0.0f) && glm::length(first - preDeadPoint) > kNoGap)
      pools->SetDeadBox(preDeadPoint, first);
    PlaceBestDistanceMarker(*placed);
    placed->UpdateData(group, currentBuildingIndex);
  }

  // The index advances even when the pools gave no building; that place stays empty and the stream
  // goes on.
  ++currentBuildingIndex;
  const bool groupDone = currentBuildingIndex >= static_cast<int32_t>(group.BuildingIds.size());
  if (groupDone)
    UpdateGroupData();
  else
    nextDashBuildingPosition = GetNextPosition(currentBuildingIndex);
}

void BuildingMaker::PlaceBestDistanceMarker(const DashBuilding& building) {
  if (highestDistance <= 0) return;
  MissionMgr* record = MissionMgr::Instance();
  const float origin = record ? record->soureX : 0.0f;
  // With the origin at 40 and a best distance of 500, a building at x 540 is still too near and
  // one at 541 qualifies. If that one has no panel point, the marker waits for a later building.
  if (nextDashBuildingPosition.x - origin <= static_cast<float>(highestDistance)) return;
  const glm::vec3 panel = building.GetPanelPoint();
  if (panel == glm::vec3(0.0f)) return;
  if (engine::GameObject* marker = engine::GameObject::Find("Bb")) {
    if (auto* label = marker->GetComponentInChildren<VUILabel>(true)) label->SetText(std::to_string(highestDistance));
    marker->transform().SetPosition(panel);
  } else {
    engine::Log::Error("BuildingMaker: the scene has no best-distance marker \"Bb\"");
  }
  // This value stops further placing until the saved distance is read again. It is set even when
  // the marker was not found, so the error is logged once and not for each later building.
  highestDistance = kMarkerPlaced;
}
