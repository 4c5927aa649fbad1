/*
 * Joins two tables in two passes: designer rows create the characters, then numerical rows fill in
 * NData by id. A character without a numerical row keeps NData empty.
 */
#include "data/conf/CharacterInfoMapInitial.h"

#include "data/conf/ParseInt.h"
#include "data/tables/DesignerData.h"
#include "data/tables/NumericalData.h"
#include "engine/core/Log.h"

void CharacterInfoMapInitial::Initial(OrderedMap<int, std::shared_ptr<CharacterInfo_KRV>>& byId,
                                      OrderedMap<std::string, std::shared_ptr<CharacterInfo_KRV>>& byName) {
  byId = {};
  byName = {};
  auto numbers = NumericalData::Read<NumericalData::CharacterData>("Numerical_ character");
  auto design = DesignerData::Read<DesignerData::Character>("Designer_ Characters");
  if (design) {
    for (auto& row : *design) {
      int id = 0;
      if (!ParseInt(row.Id, id)) {
        engine::Log::Error("Designer_ Characters: Id '" + row.Id + "' is no number");
        continue;
      }
      // Either key being taken rejects the row, so both maps hold the same characters.
      if (byId.Contains(id) || byName.Contains(row.Name)) {
        engine::Log::Error("WeaponInfoMapInitial Re ID !");
        continue;
      }
      // Both maps share this one object, so the NData set later through byId also shows through
      // byName.
      auto entry = std::make_shared<CharacterInfo_KRV>();
      entry->DData = row;
      byId.Add(id, entry);
      byName.Add(row.Name, entry);
    }
  }
  if (numbers) {
    for (auto& row : *numbers) {
      int id = 0;
      // An Id that is no number is treated like an unknown one: logged and skipped.
      auto* entry = ParseInt(row.Id, id) ? byId.Find(id) : nullptr;
      if (!entry) {
        engine::Log::Error("NumericalData.Weapon has no such ID !");
        continue;
      }
      (*entry)->NData = row;
    }
  }
}
