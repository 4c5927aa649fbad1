#include "data/DataCenter.h"

#include <stdexcept>

DataCenter::DataCenter(Key)
    : dataConf(std::make_unique<DataConf>()),
      dataSave(std::make_unique<DataSave>()),
      dataState(std::make_unique<DataState>()) {}

DataCenter& DataCenter::Instance() {
  if (!instance) {
    // The three objects must not reach the hub while it is being built: that would start a
    // second build from inside the first.
    if (creating) throw std::logic_error("DataCenter used while it is being created");
    creating = true;
    try {
      // Published only once complete; a failure leaves it empty, so the next access retries.
      auto hub = std::make_unique<DataCenter>(Key{});
      instance = std::move(hub);
    } catch (...) {
      creating = false;
      throw;
    }
    creating = false;
  }
  return *instance;
}
