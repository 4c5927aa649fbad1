/*
 * Runs coroutines step by step on behalf of components. Each co_await leaves a wait in the
 * coroutine's promise; ResumeAll later asks Ready whether that wait is over and, if so, lets
 * Advance run the next step. A routine and the children it awaits share one entry, whose stack
 * owns their coroutine frames. While a step runs, running_ and depth_ record it, so a stop made
 * then only marks the entry dead, and Sweep frees it once no step is on the call stack.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

// ---- waits ----

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  // Ready asks for a strictly later frame, so a wait issued in frame 10 ends in frame 11, not in
  // another pass of frame 10.
  wait = detail::WaitNextFrame{World::Current().time().frameCount};
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  // The deadline is absolute: 2 seconds asked for at time 5 end in the first pass where time is 7
  // or more.
  wait = detail::WaitScaled{World::Current().time().time + w.seconds};
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForRealSeconds w) {
  wait = detail::WaitReal{World::Current().time().realtimeSinceStartup + w.seconds};
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = std::move(w.predicate);
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
  // Stored inverted, so that Ready needs one predicate case, in which true ends the wait.
  wait = std::function<bool()>([p = std::move(w.predicate)] { return !p(); });
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitFor w) {
  wait = std::move(w.operation);
  return {};
}
Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
  return ChildAwaiter{child.Release()};
}

// Control passes straight from parent to child, so the resume() in Advance returns only when the
// child suspends or ends. The child must be pushed first, because Advance then looks at the top of
// the stack.
std::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
  parent.promise().wait = detail::WaitChild{};
  World::Current().routines().PushChild(child);
  return child;  // the child's first step runs now
}

// ---- scheduler ----

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_) DestroyEntry(*e);
}

void RoutineScheduler::DestroyEntry(Entry& e) {
  // Innermost child first, since the parent's frame still holds the awaiter that refers to it.
  // Clearing the stack lets Sweep call this again on the same entry without a second destroy.
  for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it) it->destroy();
  e.stack.clear();
  e.dead = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Error("StartRoutine: '" + owner.gameObject().name() + "' is inactive, so the routine cannot run");
    h.destroy();
    return {};
  }
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = &owner;
  entry->stack.push_back(h);
  // The entry is held by pointer, so this address stays good when the first step starts other
  // routines and entries_ grows.
  Entry* e = entry.get();
  entries_.push_back(std::move(entry));
  RoutineHandle handle{e->id};
  Advance(*e);
  return handle;
}

void RoutineScheduler::PushChild(Routine::Handle child) {
  if (running_) running_->stack.push_back(child);
}

void RoutineScheduler::Advance(Entry& e) {
  // A step may start another routine, which nests a second Advance; the outer entry is put back at
  // the end.
  Entry* previous = running_;
  running_ = &e;
  ++depth_;
  while (!e.dead && !e.stack.empty()) {
    Routine::Handle top = e.stack.back();
    top.resume();
    if (e.dead) break;  // stopped from inside its own step
    // The step may have pushed a child that already ran to its first wait.
    Routine::Handle now = e.stack.back();
    if (!now.done()) break;
    // The exception stops here: it is logged, and the loop resumes the parent as after a normal
    // end.
    if (now.promise().exception) {
      try {
        std::rethrow_exception(now.promise().exception);
      } catch (const std::exception& ex) {
        Log::Error(std::string("Routine ended by an exception: ") + ex.what());
      } catch (...) {
        Log::Error("Routine ended by an unknown exception");
      }
    }
    now.destroy();
    e.stack.pop_back();
    // Loop: the parent (if any) was waiting for this child and continues at once.
  }
  if (e.stack.empty()) e.dead = true;
  --depth_;
  running_ = previous;
}

bool RoutineScheduler::Ready(const Entry& e) const {
  const auto& wait = e.stack.back().promise().wait;
  return std::visit(
      [&](const auto& w) -> bool {
        using W = std::decay_t<decltype(w)>;
        if constexpr (std::is_same_v<W, std::monostate>)
          return true;
        else if constexpr (std::is_same_v<W, detail::WaitNextFrame>)
          return time_.frameCount > w.issuedFrame;
        else if constexpr (std::is_same_v<W, detail::WaitScaled>)
          return time_.time >= w.until;
        else if constexpr (std::is_same_v<W, detail::WaitReal>)
          return time_.realtimeSinceStartup >= w.until;
        else if constexpr (std::is_same_v<W, std::function<bool()>>)
          return !w || w();
        else if constexpr (std::is_same_v<W, std::shared_ptr<AsyncOperation>>)
          return !w || w->isDone;
        else
          return false;  // WaitChild: the child runs instead
      },
      wait);
}

void RoutineScheduler::ResumeAll() {
  // Entries started during this pass are appended and wait for the next frame.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.dead) continue;
    Component* owner = e.owner.get();
    // Checked before Ready, so no predicate runs for an owner that is gone. An inactive owner ends
    // the routine rather than pausing it.
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      DestroyEntry(e);
      continue;
    }
    if (e.stack.empty()) {
      e.dead = true;
      continue;
    }
    if (Ready(e)) Advance(e);
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  // An Advance further up the call stack still uses its entry and frames, so nothing may be erased
  // yet.
  if (depth_ > 0) return;
  std::erase_if(entries_, [this](const std::unique_ptr<Entry>& e) {
    if (!e->dead) return false;
    DestroyEntry(*e);
    return true;
  });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e->id == handle.id && !e->dead) {
      if (e.get() == running_ || depth_ > 0) {
        // Destroying a frame that is on the call stack is undefined: mark it, sweep later.
        e->dead = true;
      } else {
        DestroyEntry(*e);
      }
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (!e->dead && e->owner.get() == &owner) {
      if (depth_ > 0)
        e->dead = true;
      else
        DestroyEntry(*e);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  // A stopped or finished entry can stay listed until the next sweep, so dead ones must be left
  // out.
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->id == handle.id && !e->dead; });
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

}  // namespace engine
