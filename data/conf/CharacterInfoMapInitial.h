#pragma once
// The characters by id and by name, joining "Designer_ Characters" and "Numerical_ character".
#include <memory>
#include <string>

#include "data/OrderedMap.h"
#include "data/conf/DataConfRecords.h"

class CharacterInfoMapInitial {
 public:
  static void Initial(OrderedMap<int, std::shared_ptr<CharacterInfo_KRV>>& byId,
                      OrderedMap<std::string, std::shared_ptr<CharacterInfo_KRV>>& byName);
};
