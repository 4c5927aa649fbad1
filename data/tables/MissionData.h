/*
 * Ties one serialised class to a C++ record: Members pairs each stream name with the field it
 * fills, and the table codec walks those pairs both to decode and to encode. The reader keeps no
 * state, so Read is static and gives an empty optional when no table can be had.
 */
#pragma once
// The mission table and its reader.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/FileUtil.h"

// One mission: the wave encounters to draw from, how many, where they appear, and spacing ranges (minimum, maximum) for
// scenery, helicopters and enemies.
class MissionData {
 public:
  std::string ID;
  int32_t Level = 0;
  std::string SceneID;
  std::string Prpose;
  std::vector<std::string> Enemys;
  std::vector<std::string> AIs;
  std::vector<std::string> MissileMiddleIDs;
  std::vector<int32_t> MissileMiddleNumber;
  std::vector<float> AppeatPosition;
  // The codec checks an array's element type but not its length, and a null array becomes an empty
  // vector, so check the size before taking elements 0 and 1 of a range.
  std::vector<float> ObjectDistance;
  std::vector<float> NearObjectDistance;
  std::vector<float> FarObjectDistance;
  std::vector<float> helicopterDistance;
  std::vector<float> EnemyDistance;

  static constexpr const char* kClassName = "MissionData";
  template <class V>
  static void Members(V&& v) {
    // The decoder finds members by these exact strings, so Prpose and AppeatPosition must match
    // the stream's spelling; one missing name fails the whole table.
    v("ID", &MissionData::ID);
    v("Level", &MissionData::Level);
    v("SceneID", &MissionData::SceneID);
    v("Prpose", &MissionData::Prpose);
    v("Enemys", &MissionData::Enemys);
    v("AIs", &MissionData::AIs);
    v("MissileMiddleIDs", &MissionData::MissileMiddleIDs);
    v("MissileMiddleNumber", &MissionData::MissileMiddleNumber);
    v("AppeatPosition", &MissionData::AppeatPosition);
    v("ObjectDistance", &MissionData::ObjectDistance);
    v("NearObjectDistance", &MissionData::NearObjectDistance);
    v("FarObjectDistance", &MissionData::FarObjectDistance);
    v("helicopterDistance", &MissionData::helicopterDistance);
    v("EnemyDistance", &MissionData::EnemyDistance);
  }
};

// Reads "DATA/Mission".
class MissionDataReader {
 public:
  MissionDataReader() = default;
  static std::optional<std::vector<MissionData>> Read() { return FileUtil::ReadTable<MissionData>("DATA/Mission"); }
};
