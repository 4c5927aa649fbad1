#pragma once
// The AI action scripts and their reader.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/FileUtil.h"

// One step of an AI action script: upper- and lower-body action, the kind of condition that ends it (DISTANCE 0, TIME
// 1) and its distance or seconds.
class AIAction_cfg {
 public:
  int32_t actionUp = 0;
  int32_t actionDown = 0;
  int32_t type = 0;
  float param = 0.0f;

  static constexpr bool kValueType = true;
  static constexpr const char* kClassName = "AIAction_cfg";
  template <class V>
  static void Members(V&& v) {
    v("actionUp", &AIAction_cfg::actionUp);
    v("actionDown", &AIAction_cfg::actionDown);
    v("type", &AIAction_cfg::type);
    v("param", &AIAction_cfg::param);
  }
};

// One AI action script: its steps and the id of the script that follows it.
class ManAIList {
 public:
  std::string ID;
  std::vector<AIAction_cfg> AIActions;
  std::string NextID;

  static constexpr const char* kClassName = "ManAIList";
  template <class V>
  static void Members(V&& v) {
    v("ID", &ManAIList::ID);
    v("AIActions", &ManAIList::AIActions);
    v("NextID", &ManAIList::NextID);
  }
};

// Reads "DATA/ManAIList".
class ManAIListReader {
 public:
  ManAIListReader() = default;
  static std::optional<std::vector<ManAIList>> Read() { return FileUtil::ReadTable<ManAIList>("DATA/ManAIList"); }
};
