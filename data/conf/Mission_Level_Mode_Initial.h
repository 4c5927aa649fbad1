#pragma once
// The level modes by mode value, from "Designer_ LevelMode".
#include <string>

#include "data/OrderedMap.h"
#include "data/tables/DesignerData.h"

class Mission_Level_Mode_Initial {
 public:
  static void Initial(OrderedMap<int, DesignerData::LevelMode>& map);
};
