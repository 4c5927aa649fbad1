#pragma once
// The hero table and its reader (nothing calls it); read from the resource root.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/FileUtil.h"

// A playable hero with growth values and how it is unlocked.
class HeroData {
 public:
  // How a hero is unlocked.
  enum class UnLockType : int32_t { normal = 0, level = 1, gold = 2, crystal = 3 };

  std::string name;
  float hp = 0.0f;
  float hpIncrease = 0.0f;
  float def = 0.0f;
  float defIncrease = 0.0f;
  float moveSpeed = 0.0f;
  float exp = 0.0f;
  float expM = 0.0f;
  UnLockType unlock = UnLockType::normal;
  float price = 0.0f;

  static constexpr const char* kClassName = "HeroData";
  template <class V>
  static void Members(V&& v) {
    v("name", &HeroData::name);
    v("hp", &HeroData::hp);
    v("hpIncrease", &HeroData::hpIncrease);
    v("def", &HeroData::def);
    v("defIncrease", &HeroData::defIncrease);
    v("moveSpeed", &HeroData::moveSpeed);
    v("exp", &HeroData::exp);
    v("expM", &HeroData::expM);
    v("unlock", &HeroData::unlock);
    v("price", &HeroData::price);
  }
};
template <>
struct table_codec::EnumClass<HeroData::UnLockType> {
  static constexpr const char* kName = "HeroData+UnLockType";
};

// Reads "Role".
class HeroDataReader {
 public:
  HeroDataReader() = default;
  std::optional<std::vector<HeroData>> Read() const { return FileUtil::ReadTable<HeroData>("Role"); }
};
