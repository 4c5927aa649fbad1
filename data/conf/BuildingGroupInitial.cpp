/*
 * Reads the building groups once and files each accepted row under both its id and its level.
 */
#include "data/conf/BuildingGroupInitial.h"

#include "data/conf/ParseInt.h"
#include "data/tables/DesignerData.h"
#include "data/tables/NumericalData.h"
#include "engine/core/Log.h"

void BuildingGroupInitial::Initial(OrderedMap<int, DesignerData::BuildingGroupData>& byId,
                                   OrderedMap<int, std::vector<DesignerData::BuildingGroupData>>& byLevel) {
  // Clearing comes before the read, so a failed read leaves both maps empty.
  byId = {};
  byLevel = {};
  auto rows = DesignerData::Read<DesignerData::BuildingGroupData>("BuildingGroupData");
  if (!rows) return;
  for (auto& row : *rows) {
    if (byId.Contains(row.Id)) {
      engine::Log::Error("BuildingGroupData: repeated Id " + std::to_string(row.Id) + " skipped");
      continue;
    }
    byId.Add(row.Id, row);
    // Rows of levels 1, 2, 1 give level 1 two groups and level 2 one.
    if (!byLevel.Contains(row.level)) byLevel.Add(row.level, {});
    byLevel.At(row.level).push_back(row);
  }
}
