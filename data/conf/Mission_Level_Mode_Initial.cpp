/*
 * Rebuilds the map of level modes from the designer table, one entry per Id.
 */
#include "data/conf/Mission_Level_Mode_Initial.h"

#include "data/conf/ParseInt.h"
#include "data/tables/DesignerData.h"
#include "data/tables/NumericalData.h"
#include "engine/core/Log.h"

void Mission_Level_Mode_Initial::Initial(OrderedMap<int, DesignerData::LevelMode>& map) {
  map = {};
  auto rows = DesignerData::Read<DesignerData::LevelMode>("Designer_ LevelMode");
  if (!rows) return;
  for (auto& row : *rows) {
    // The first row of an Id wins: a later one is logged and does not overwrite it.
    if (map.Contains(row.Id)) {
      engine::Log::Error("Designer_ LevelMode: repeated Id " + std::to_string(row.Id) + " skipped");
      continue;
    }
    map.Add(row.Id, row);
  }
}
