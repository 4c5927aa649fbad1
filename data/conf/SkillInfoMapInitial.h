#pragma once
// The active skills by id text (leading zeros dropped), joining "Numerical_ active skill" and "Designer_ ActiveSkill".
#include <string>

#include "data/OrderedMap.h"
#include "data/conf/DataConfRecords.h"

class SkillInfoMapInitial {
 public:
  static void Initial(OrderedMap<std::string, SkillInfo_KRV>& map);
};
