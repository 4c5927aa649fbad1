#pragma once
// The complete medal table and its reader (nothing calls it).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/FileUtil.h"

// A complete medal row (the medal maps are built from the designer and numerical medal tables instead).
class MedalData {
 public:
  int32_t Index = 0;
  int32_t Id = 0;
  int32_t DesignId = 0;
  std::string Name;
  std::string ConditionName;
  std::string ConditionPara;
  std::string IconName;
  std::string Desc;
  int32_t GameCenterScore = 0;
  int32_t RewardMoney = 0;
  int32_t RewardExp = 0;
  int32_t RewardCrystal = 0;
  std::string RewardDesc;

  static constexpr const char* kClassName = "MedalData";
  template <class V>
  static void Members(V&& v) {
    v("Index", &MedalData::Index);
    v("Id", &MedalData::Id);
    v("DesignId", &MedalData::DesignId);
    v("Name", &MedalData::Name);
    v("ConditionName", &MedalData::ConditionName);
    v("ConditionPara", &MedalData::ConditionPara);
    v("IconName", &MedalData::IconName);
    v("Desc", &MedalData::Desc);
    v("GameCenterScore", &MedalData::GameCenterScore);
    v("RewardMoney", &MedalData::RewardMoney);
    v("RewardExp", &MedalData::RewardExp);
    v("RewardCrystal", &MedalData::RewardCrystal);
    v("RewardDesc", &MedalData::RewardDesc);
  }
};

// Reads "DATA/Medal".
class MedalDataReader {
 public:
  MedalDataReader() = default;
  std::optional<std::vector<MedalData>> Read() const { return FileUtil::ReadTable<MedalData>("DATA/Medal"); }
};
