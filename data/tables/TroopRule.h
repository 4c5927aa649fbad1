#pragma once
// Troop rules and their reader (nothing calls it); read from the resource root.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/FileUtil.h"

// An enemy kind and a count.
class Troop {
 public:
  int32_t soliderId = 0;
  int32_t number = 0;

  static constexpr bool kValueType = true;
  static constexpr const char* kClassName = "Troop";
  template <class V>
  static void Members(V&& v) {
    v("soliderId", &Troop::soliderId);
    v("number", &Troop::number);
  }
};

// A set of troops.
class TroopRule {
 public:
  std::vector<Troop> troops;

  static constexpr bool kValueType = true;
  static constexpr const char* kClassName = "TroopRule";
  template <class V>
  static void Members(V&& v) {
    v("troops", &TroopRule::troops);
  }
};

// Reads "EnemyRule".
class TroopRuleReader {
 public:
  TroopRuleReader() = default;
  std::optional<std::vector<TroopRule>> Read() const { return FileUtil::ReadTable<TroopRule>("EnemyRule"); }
};
