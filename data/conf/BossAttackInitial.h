#pragma once
// The boss attacks by id, from "Designer_ BossAttack"; the map belongs to the caller.
#include <string>

#include "data/OrderedMap.h"
#include "data/tables/DesignerData.h"

class BossAttackInitial {
 public:
  static void Initial(OrderedMap<int, DesignerData::BossAttack>& map);
};
