/*
 * Rebuilds the map of mission rewards from the numerical table, one entry per Level.
 */
#include "data/conf/Mission_Level_KRV_Initial.h"

#include "data/conf/ParseInt.h"
#include "data/tables/DesignerData.h"
#include "data/tables/NumericalData.h"
#include "engine/core/Log.h"

void Mission_Level_KRV_Initial::Initial(OrderedMap<int, Mission_Level_KRV>& map) {
  map = {};
  auto rows = NumericalData::Read<NumericalData::Mission_Level>("Numerical_ levels level ");
  // The map is already cleared, so a failed read leaves it empty, not stale.
  if (!rows) return;
  for (auto& row : *rows) {
    if (map.Contains(row.Level)) {
      engine::Log::Error("WeaponInfoMapInitial Re ID !");
      continue;
    }
    map.Add(row.Level, Mission_Level_KRV{row});
  }
}
