/*
 * Loads the numerical and the designer enemy rows into separate maps, with no join between them.
 * An enemy may therefore be present in one map and absent from the other.
 */
#include "data/conf/EnemyInfoInitial.h"

#include "data/conf/ParseInt.h"
#include "data/tables/DesignerData.h"
#include "data/tables/NumericalData.h"
#include "engine/core/Log.h"

void EnemyInfoInitial::Initial(OrderedMap<int, NumericalData::EnemyData>& numbers,
                               OrderedMap<int, DesignerData::Enemy>& design) {
  numbers = {};
  design = {};
  // A table that cannot be read leaves its own map empty and does not stop the other from loading.
  if (auto rows = NumericalData::Read<NumericalData::EnemyData>("Numerical_ enemy")) {
    for (auto& row : *rows) {
      if (numbers.Contains(row.Id)) {
        engine::Log::Error("Numerical_ enemy: repeated Id " + std::to_string(row.Id) + " skipped");
        continue;
      }
      numbers.Add(row.Id, row);
    }
  }
  if (auto rows = DesignerData::Read<DesignerData::Enemy>("Designer_ Enemy")) {
    for (auto& row : *rows) {
      // The first row with an Id wins.
      if (design.Contains(row.Id)) {
        engine::Log::Error("Designer_ Enemy: repeated Id " + std::to_string(row.Id) + " skipped");
        continue;
      }
      design.Add(row.Id, row);
    }
  }
}
