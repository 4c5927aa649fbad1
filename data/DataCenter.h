#pragma once
// The one place through which the game reaches its data: the configuration tables, the
// player's record and the unsaved game state. Created on the first access, in that order,
// and kept for the life of the process.
#include <memory>

#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/conf/DataConf.h"

class DataCenter {
 public:
  static DataCenter& Instance();
  static DataConf& Conf() { return Instance().GetDataConf(); }
  static DataSave& Save() { return Instance().GetDataSave(); }
  static DataState& State() { return Instance().GetDataState(); }

  DataConf& GetDataConf() { return *dataConf; }
  DataSave& GetDataSave() { return *dataSave; }
  DataState& GetDataState() { return *dataState; }

  // Drops the hub; the next access builds a new one. For tests and tools that start a new
  // world in the same process.
  static void Reset() { instance.reset(); }

 private:
  struct Key {
    explicit Key() = default;
  };

 public:
  // Only Instance builds the hub.
  explicit DataCenter(Key);

 private:
  static inline std::unique_ptr<DataCenter> instance;
  static inline bool creating = false;
  std::unique_ptr<DataConf> dataConf;
  std::unique_ptr<DataSave> dataSave;
  std::unique_ptr<DataState> dataState;
};
