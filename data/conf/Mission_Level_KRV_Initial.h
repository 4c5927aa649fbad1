#pragma once
// The mission rewards by character level, from "Numerical_ levels level ".
#include <string>

#include "data/OrderedMap.h"
#include "data/conf/DataConfRecords.h"

class Mission_Level_KRV_Initial {
 public:
  static void Initial(OrderedMap<int, Mission_Level_KRV>& map);
};
