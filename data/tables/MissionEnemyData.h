#pragma once
// The per-scene enemy table and its reader (row n - 1 is scene n).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/FileUtil.h"

// The enemy kinds (decimal texts) allowed in one mission scene.
class MissionEnemyData {
 public:
  std::string ScenceID;
  std::vector<std::string> EnemyIDs;

  static constexpr const char* kClassName = "MissionEnemyData";
  template <class V>
  static void Members(V&& v) {
    v("ScenceID", &MissionEnemyData::ScenceID);
    v("EnemyIDs", &MissionEnemyData::EnemyIDs);
  }
};

// Reads "DATA/MissionEnemy".
class MissionEnemyDataReader {
 public:
  MissionEnemyDataReader() = default;
  static std::optional<std::vector<MissionEnemyData>> Read() {
    return FileUtil::ReadTable<MissionEnemyData>("DATA/MissionEnemy");
  }
};
