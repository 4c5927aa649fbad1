/*
 * Builds medals from the designer rows, adds the reward money from the numerical rows by id, and
 * finally copies the finished medals into the index map.
 */
#include "data/conf/MedalInfoMapInitial.h"

#include "data/conf/ParseInt.h"
#include "data/tables/DesignerData.h"
#include "data/tables/NumericalData.h"
#include "engine/core/Log.h"

void MedalInfoMapInitial::Initial(OrderedMap<int, MedalInfo>& byIndex, OrderedMap<int, MedalInfo>& byId) {
  byIndex = {};
  byId = {};
  auto numbers = NumericalData::Read<NumericalData::MedalData>("Numerical_ medal");
  auto design = DesignerData::Read<DesignerData::MedalData>("Designer_ Medal");
  if (design) {
    for (size_t i = 0; i < design->size(); ++i) {
      const auto& row = (*design)[i];
      if (byId.Contains(row.Id)) {
        engine::Log::Error("MedalInfoMapInitial Re ID !");
        continue;
      }
      MedalInfo m;
      // The index follows the row's place in the table, skipped rows included: ids 5, 5, 7 give
      // indexes 1 and 3.
      m.index = static_cast<int>(i) + 1;
      m.id = row.Id;
      m.name = row.Name;
      m.conditionName = row.ConditionName;
      // A bad parameter is logged, but the medal is still added.
      if (!ParseInt(row.ConditionPara, m.conditionParam))
        engine::Log::Error("Designer_ Medal: ConditionPara '" + row.ConditionPara + "' is no number");
      m.iconName = row.IconName;
      m.desc = row.Desc;
      byId.Add(row.Id, m);
    }
  }
  if (numbers) {
    for (auto& row : *numbers) {
      MedalInfo* m = byId.Find(row.Id);
      if (!m) {
        engine::Log::Error("NumericalData.Weapon has no such ID !");
        continue;
      }
      m->rewardMoney = row.Reward;
    }
  }
  // This must come last: byIndex holds copies, which would miss a reward written to byId
  // afterwards.
  for (auto& [id, m] : byId) byIndex.Add(m.index, m);
}
