#pragma once
// The medals by 1-based designer row position and by id, from "Designer_ Medal" and "Numerical_ medal".
#include <string>

#include "data/OrderedMap.h"
#include "data/conf/DataConfRecords.h"

class MedalInfoMapInitial {
 public:
  static void Initial(OrderedMap<int, MedalInfo>& byIndex, OrderedMap<int, MedalInfo>& byId);
};
