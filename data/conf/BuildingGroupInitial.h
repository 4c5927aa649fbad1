#pragma once
// The building groups of the endless run by id and, in table order, by level, from "BuildingGroupData".
#include <string>
#include <vector>

#include "data/OrderedMap.h"
#include "data/tables/DesignerData.h"

class BuildingGroupInitial {
 public:
  static void Initial(OrderedMap<int, DesignerData::BuildingGroupData>& byId,
                      OrderedMap<int, std::vector<DesignerData::BuildingGroupData>>& byLevel);
};
