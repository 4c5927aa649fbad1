#pragma once
// The enemy values by id, from "Numerical_ enemy" and "Designer_ Enemy" (two independent maps).
#include <string>

#include "data/OrderedMap.h"
#include "data/tables/DesignerData.h"
#include "data/tables/NumericalData.h"

class EnemyInfoInitial {
 public:
  static void Initial(OrderedMap<int, NumericalData::EnemyData>& numbers, OrderedMap<int, DesignerData::Enemy>& design);
};
