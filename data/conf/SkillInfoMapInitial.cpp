/*
 * Joins two skill tables into one map in two passes. Numerical rows create the entries; designer
 * rows then only fill in DASkill of entries that exist. Both passes turn Id into a number and
 * back, so differently written ids meet under one key.
 */
#include "data/conf/SkillInfoMapInitial.h"

#include "data/conf/ParseInt.h"
#include "data/tables/DesignerData.h"
#include "data/tables/NumericalData.h"
#include "engine/core/Log.h"

void SkillInfoMapInitial::Initial(OrderedMap<std::string, SkillInfo_KRV>& map) {
  map = {};
  auto numbers = NumericalData::Read<NumericalData::Active_Skill>("Numerical_ active skill");
  auto design = DesignerData::Read<DesignerData::Active_Skill>("Designer_ ActiveSkill");
  if (numbers) {
    for (auto& row : *numbers) {
      int id = 0;
      if (!ParseInt(row.Id, id)) {
        engine::Log::Error("Numerical_ active skill: Id '" + row.Id + "' is no number");
        continue;
      }
      std::string key = std::to_string(id);  // "012" is skill "12"
      if (map.Contains(key)) {
        engine::Log::Error("WeaponInfoMapInitial Re ID !");
        continue;
      }
      map.Add(key, SkillInfo_KRV{row, std::nullopt});
    }
  }
  if (design) {
    for (auto& row : *design) {
      int id = 0;
      // An Id that is no number and one without a numerical row both give null here; "007" looks
      // up "7".
      SkillInfo_KRV* entry = ParseInt(row.Id, id) ? map.Find(std::to_string(id)) : nullptr;
      if (!entry) {
        engine::Log::Error("DesignerData.Weapon has no such ID !");
        continue;
      }
      entry->DASkill = row;
    }
  }
}
