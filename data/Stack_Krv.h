#pragma once
// Last-in-first-out pool of idle objects (bullets, effects, enemies, tracers). Each push
// allocates one node; a pop drops it. An empty pop is a caller's mistake: callers test
// Empty() first.
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

template <class T>
class Stack_Krv {
 public:
  struct Node {
    std::unique_ptr<Node> Next;  // the node below
    T Value;
  };

  Stack_Krv() = default;
  Stack_Krv(Stack_Krv&& other) noexcept : first(std::move(other.first)), count(std::exchange(other.count, 0)) {}
  Stack_Krv& operator=(Stack_Krv&& other) noexcept {
    if (this != &other) {
      DropAll();
      first = std::move(other.first);
      count = std::exchange(other.count, 0);
    }
    return *this;
  }
  ~Stack_Krv() { DropAll(); }

  void Push(T o) {
    first = std::make_unique<Node>(Node{std::move(first), std::move(o)});
    ++count;
  }

  // Logs and throws std::logic_error on an empty stack, which is then left unchanged.
  T Pop() {
    if (!first) {
      engine::Log::Info(kEmptyText);
      throw std::logic_error(kEmptyText);
    }
    std::unique_ptr<Node> top = std::move(first);
    first = std::move(top->Next);
    --count;
    return std::move(top->Value);
  }

  bool Empty() const { return first == nullptr; }
  int Count() const { return count; }

  static constexpr const char* kEmptyText = "Cant pop from an empty stack";

 private:
  // Iterative, so that a long pool does not recurse once per node when it is dropped.
  void DropAll() {
    while (first) first = std::move(first->Next);
    count = 0;
  }

  std::unique_ptr<Node> first;
  int count = 0;
};
