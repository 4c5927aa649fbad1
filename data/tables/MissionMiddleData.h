#pragma once
// The wave-encounter table and its reader.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/FileUtil.h"

// One wave encounter: per enemy kind its count, life time, parameter and side (orient 1 enters from the right); time is
// how many kinds are used.
class MissionMiddleData {
 public:
  std::string ID;
  std::vector<std::string> enemyID;
  std::vector<std::string> enemyAI;
  std::vector<int32_t> enemyNumber;
  std::vector<float> enemylifeTime;
  std::vector<float> param;
  std::vector<float> orient;
  float width = 0.0f;
  int32_t time = 0;

  static constexpr const char* kClassName = "MissionMiddleData";
  template <class V>
  static void Members(V&& v) {
    v("ID", &MissionMiddleData::ID);
    v("enemyID", &MissionMiddleData::enemyID);
    v("enemyAI", &MissionMiddleData::enemyAI);
    v("enemyNumber", &MissionMiddleData::enemyNumber);
    v("enemylifeTime", &MissionMiddleData::enemylifeTime);
    v("param", &MissionMiddleData::param);
    v("orient", &MissionMiddleData::orient);
    v("width", &MissionMiddleData::width);
    v("time", &MissionMiddleData::time);
  }
};

// Reads "DATA/MissionMiddle".
class MissionMiddleDataReader {
 public:
  MissionMiddleDataReader() = default;
  static std::optional<std::vector<MissionMiddleData>> Read() {
    return FileUtil::ReadTable<MissionMiddleData>("DATA/MissionMiddle");
  }
};
