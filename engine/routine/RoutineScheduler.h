#pragma once
// Owns every running routine of a world and resumes them once per frame.
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

class Component;
struct TimeState;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  // Resumes every routine whose wait is over. Owners that are gone or inactive end theirs.
  void ResumeAll();
  size_t count() const;

  // Called by a parent routine awaiting a child, on the entry that is running now.
  void PushChild(Routine::Handle child);
  const TimeState& time() const { return time_; }

 private:
  struct Entry {
    uint64_t id;
    Ref<Component> owner;
    std::vector<Routine::Handle> stack;  // bottom: the started routine; top: the running child
    bool dead = false;
  };
  bool Ready(const Entry& e) const;
  void Advance(Entry& e);
  void DestroyEntry(Entry& e);
  void Sweep();

  const TimeState& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  Entry* running_ = nullptr;
  int depth_ = 0;
  uint64_t nextId_ = 1;
};

}  // namespace engine
