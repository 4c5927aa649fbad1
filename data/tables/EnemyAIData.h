#pragma once
// The enemy-to-AI-script table and its reader.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/FileUtil.h"

// An enemy kind and the names of the AI scripts it may use.
class EnemyAIData {
 public:
  std::string ID;
  std::vector<std::string> AI;

  static constexpr const char* kClassName = "EnemyAIData";
  template <class V>
  static void Members(V&& v) {
    v("ID", &EnemyAIData::ID);
    v("AI", &EnemyAIData::AI);
  }
};

// Reads "DATA/EnemyAI".
class EnemyAIDataReader {
 public:
  EnemyAIDataReader() = default;
  static std::optional<std::vector<EnemyAIData>> Read() { return FileUtil::ReadTable<EnemyAIData>("DATA/EnemyAI"); }
};
