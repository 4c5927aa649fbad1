#pragma once
// Calls handed to the main loop for a later frame: how the simulated mobile-ads SDK delivers
// its events and how the ads wrapper waits before a retry. A call never runs in the frame
// that posted it. Its object ("MainLoopQueue") survives scene loads.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class MainLoopQueue : public engine::Component {
 public:
  // The queue of the running world, made on first use.
  static MainLoopQueue* Instance();
  // Runs `call` on the main loop once `delaySeconds` of real (unscaled) time have passed,
  // at the earliest in the next frame. Calls due together run in the order they were posted.
  static void Post(std::function<void()> call, float delaySeconds = 0.0f);

  size_t pending() const { return m_entries.size(); }

  void Update() override;

  static void Reflect(engine::TypeInfo<MainLoopQueue>&) {}

 private:
  struct Entry {
    double due;
    int postedFrame;
    uint64_t order;
    std::function<void()> call;
  };
  std::vector<Entry> m_entries;
  double m_clock = 0.0;
  uint64_t m_nextOrder = 0;
  static inline engine::Ref<MainLoopQueue> m_instance;
};
