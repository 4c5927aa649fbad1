#pragma once
// The weapon entries of the packaged tables: one per unlock row, joined with the numerical and designer rows of its id,
// by kind (in price order), by designer name and by id.
#include <memory>
#include <string>
#include <vector>

#include "data/OrderedMap.h"
#include "data/conf/DataConfRecords.h"

class WeaponInfoMapInitial {
 public:
  using Entry = std::shared_ptr<WeaponInfo_KRV>;
  static void Initial(OrderedMap<WeaponType, std::vector<Entry>>& weaponInfoMapByType,
                      OrderedMap<std::string, Entry>& weaponInfoMapByName, OrderedMap<int, Entry>& weaponInfoMapByID);
  // Price order: money prices (Cost 0 or more) before crystal prices (negative Cost), each
  // cheapest first.
  static bool SortCompare(const WeaponInfo_KRV& a, const WeaponInfo_KRV& b);
};
