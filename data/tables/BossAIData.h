#pragma once
// The boss AI table and its reader (nothing calls it).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/FileUtil.h"

// AI script names per boss level.
class BossAIData {
 public:
  int32_t level = 0;
  std::vector<std::string> AI;

  static constexpr const char* kClassName = "BossAIData";
  template <class V>
  static void Members(V&& v) {
    v("level", &BossAIData::level);
    v("AI", &BossAIData::AI);
  }
};

// Reads "DATA/BossAI".
class BossAIDataReader {
 public:
  BossAIDataReader() = default;
  std::optional<std::vector<BossAIData>> Read() const { return FileUtil::ReadTable<BossAIData>("DATA/BossAI"); }
};
