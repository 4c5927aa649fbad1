#include "data/conf/BossAttackInitial.h"

#include "data/conf/ParseInt.h"
#include "data/tables/DesignerData.h"
#include "data/tables/NumericalData.h"
#include "engine/core/Log.h"

void BossAttackInitial::Initial(OrderedMap<int, DesignerData::BossAttack>& map) {
  map = {};
  // The designer table is read through the numerical holder; both read the same way.
  auto rows = NumericalData::Read<DesignerData::BossAttack>("Designer_ BossAttack");
  if (!rows) return;
  for (auto& row : *rows) {
    if (map.Contains(row.Id)) {
      engine::Log::Error("WeaponInfoMapInitial Re ID !");
      continue;
    }
    map.Add(row.Id, row);
  }
}
