#pragma once
// A serialisable zombie record without a table.
#include <cstdint>
#include <string>

// A zombie's values (no table or reader).
class ZombieData {
 public:
  std::string name;
  float hp = 0.0f;
  float bef = 0.0f;

  static constexpr const char* kClassName = "ZombieData";
  template <class V>
  static void Members(V&& v) {
    v("name", &ZombieData::name);
    v("hp", &ZombieData::hp);
    v("bef", &ZombieData::bef);
  }
};
