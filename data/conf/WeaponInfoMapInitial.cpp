/*
 * Joins three weapon tables by numeric id and publishes the result in three maps. Unlock rows
 * create the entries, numerical and designer rows fill them in, and only then are the name and
 * kind maps derived from the id map. The maps share each entry through its shared_ptr, so a change
 * made through one shows in the others.
 */
#include "data/conf/WeaponInfoMapInitial.h"

#include <algorithm>

#include "data/conf/ParseInt.h"
#include "data/tables/DesignerData.h"
#include "data/tables/NumericalData.h"
#include "engine/core/Log.h"

// Costs 300, -5, 0 and -20 sort as 0, 300, -5, -20: among negative costs the larger number is the
// smaller price.
bool WeaponInfoMapInitial::SortCompare(const WeaponInfo_KRV& a, const WeaponInfo_KRV& b) {
  int x = a.NWeapon_unlock_level.Cost;
  int y = b.NWeapon_unlock_level.Cost;
  if ((x >= 0) != (y >= 0)) return x >= 0;
  return x >= 0 ? x < y : x > y;
}

void WeaponInfoMapInitial::Initial(OrderedMap<WeaponType, std::vector<Entry>>& weaponInfoMapByType,
                                   OrderedMap<std::string, Entry>& weaponInfoMapByName,
                                   OrderedMap<int, Entry>& weaponInfoMapByID) {
  weaponInfoMapByType = {};
  weaponInfoMapByName = {};
  weaponInfoMapByID = {};
  auto numbers = NumericalData::Read<NumericalData::Weapon>("Numerical_ weapon");
  auto unlocks = NumericalData::Read<NumericalData::Weapons_Unlock_Level>("Numerical_ weapons unlock level and price");
  auto design = DesignerData::Read<DesignerData::Weapon>("Designer_ Weapon");
  // This pass must come first, since the two below drop rows whose id it has not added. Without
  // this table all three maps stay empty.
  if (unlocks) {
    for (auto& row : *unlocks) {
      int id = 0;
      if (!ParseInt(row.Id, id)) {
        engine::Log::Error("Numerical_ weapons unlock level and price: Id '" + row.Id + "' is no number");
        continue;
      }
      if (weaponInfoMapByID.Contains(id)) {
        engine::Log::Error("Numerical_ weapons unlock level and price: repeated Id " + row.Id + " skipped");
        continue;
      }
      auto entry = std::make_shared<WeaponInfo_KRV>();
      entry->NWeapon_unlock_level = row;
      weaponInfoMapByID.Add(id, entry);
    }
  }
  if (numbers) {
    for (auto& row : *numbers) {
      int id = 0;
      // A repeated row here overwrites the earlier one, whereas a repeated unlock row is skipped.
      Entry* entry = ParseInt(row.Id, id) ? weaponInfoMapByID.Find(id) : nullptr;
      if (!entry) {
        engine::Log::Error("NumericalData.Weapon has no such ID !");
        continue;
      }
      (*entry)->NWeapon = row;
    }
  }
  if (design) {
    for (auto& row : *design) {
      int id = 0;
      Entry* entry = ParseInt(row.Id, id) ? weaponInfoMapByID.Find(id) : nullptr;
      if (!entry) {
        engine::Log::Error(row.Id + " DesignerData.Weapon has no such ID !");
        continue;
      }
      (*entry)->DWeapons = row;
    }
  }
  OrderedMap<WeaponType, std::vector<Entry>> lists;
  for (auto& [id, entry] : weaponInfoMapByID) {
    // Every entry needs its designer row for its kind and name; one without stays reachable
    // by id only.
    int type = 0;
    if (!entry->DWeapons || !ParseInt(entry->DWeapons->type, type)) {
      engine::Log::Error("weapon " + std::to_string(id) + " has no designer row with a kind");
      continue;
    }
    // A weapon with a taken name is left out of its kind's list as well, so both maps hold the
    // same weapons.
    if (weaponInfoMapByName.Contains(entry->DWeapons->Name)) {
      engine::Log::Error("Designer_ Weapon: repeated Name " + entry->DWeapons->Name + " skipped");
      continue;
    }
    auto kind = static_cast<WeaponType>(type);
    if (!lists.Contains(kind)) lists.Add(kind, {});
    lists.At(kind).push_back(entry);
    weaponInfoMapByName.Add(entry->DWeapons->Name, entry);
  }
  for (auto& [kind, list] : lists) {
    // Stable, so weapons of equal Cost keep the order of the id map.
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return SortCompare(*a, *b); });
    weaponInfoMapByType.Add(kind, list);
  }
}
