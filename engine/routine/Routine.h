/*
 * Defines the coroutine type and the things it can wait for. A co_await passes its request through
 * the promise's await_transform and suspends the routine, whose promise has a `wait` field for
 * what it is waiting on. A Routine owns its coroutine frame until Release hands the frame to
 * someone else.
 */
#pragma once
// Routines: C++20 coroutines resumed by the engine after the Update pass.
//   engine::Routine Fade() { co_await engine::WaitForSeconds(0.5f); ... }
//   StartRoutine(Fade());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

namespace engine {

// Progress of a long operation (an additive scene load, an HTTP request) a routine can wait for.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0.0f;
  bool allowSceneActivation = true;
};

struct NextFrame {};
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
};
struct WaitForRealSeconds {
  float seconds;
  explicit WaitForRealSeconds(float s) : seconds(s) {}
};
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitWhile {
  std::function<bool()> predicate;
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct WaitFor {
  // Shared ownership keeps the operation alive even if the code that started it drops its own
  // pointer.
  std::shared_ptr<AsyncOperation> operation;
  explicit WaitFor(std::shared_ptr<AsyncOperation> op) : operation(std::move(op)) {}
};

namespace detail {
struct WaitNextFrame {
  int issuedFrame;
};
struct WaitScaled {
  double until;
};
struct WaitReal {
  double until;
};
struct WaitChild {};
using WaitState = std::variant<std::monostate, WaitNextFrame, WaitScaled, WaitReal, std::function<bool()>,
                               std::shared_ptr<AsyncOperation>, WaitChild>;
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    // Starts as std::monostate, the variant's first alternative, which means no wait has been set.
    detail::WaitState wait;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // Calling a routine only creates it; the body starts at the first resume. Reference parameters
    // must therefore still be valid then.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Staying suspended at the end keeps the frame, so done() and `exception` can still be read.
    // The frame does not free itself; its owner must destroy it.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // Stored rather than thrown out of resume(), so whoever resumes the routine has to look here.
    void unhandled_exception() { exception = std::current_exception(); }

    // Because the promise declares await_transform, only the types listed in these overloads can
    // be awaited; anything else fails to compile.
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForRealSeconds w);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(WaitWhile w);
    std::suspend_always await_transform(WaitFor w);
    // Awaiting another routine runs it as a child: this one resumes when the child ends.
    struct ChildAwaiter {
      std::coroutine_handle<promise_type> child;
      // Awaiting an empty Routine continues at once.
      bool await_ready() const noexcept { return !child; }
      // The returned handle is resumed next, in place of returning to the resumer.
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
      void await_resume() const noexcept {}
    };
    // Takes the child by value, so its frame is destroyed with the parameter unless it is released
    // first.
    ChildAwaiter await_transform(Routine child);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  // The source is emptied so that two owners never destroy one frame.
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // The caller now owns the frame and must destroy it, and only while it is suspended.
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  Handle handle_;
};

// Identifies a started routine, for StopRoutine. 0 is no routine.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
