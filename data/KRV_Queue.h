#pragma once
// First-in-first-out queue (AI action and condition events, the run's object pools, a
// helicopter's passengers) that can also put an element back at the head with Requeue.
// Each enqueue or requeue allocates one node; a dequeue drops it.
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

template <class T>
class KRV_Queue {
 public:
  struct Node {
    std::unique_ptr<Node> Next;  // the node that comes out after this one
    T Value;
    float OccurTime = 0.0f;
  };

  KRV_Queue() = default;
  KRV_Queue(KRV_Queue&& other) noexcept
      : first(std::exchange(other.first, nullptr)), last(std::move(other.last)), count(std::exchange(other.count, 0)) {}
  KRV_Queue& operator=(KRV_Queue&& other) noexcept {
    if (this != &other) {
      DropAll();
      first = std::exchange(other.first, nullptr);
      last = std::move(other.last);
      count = std::exchange(other.count, 0);
    }
    return *this;
  }
  ~KRV_Queue() { DropAll(); }

  // Appends at the tail.
  void Enqueue(T item) {
    auto node = std::make_unique<Node>(Node{nullptr, std::move(item)});
    Node* raw = node.get();
    if (count == 0)
      last = std::move(node);
    else
      first->Next = std::move(node);
    first = raw;
    ++count;
  }

  // Puts an item at the head, so that it comes out next.
  void Requeue(T item) {
    auto node = std::make_unique<Node>(Node{std::move(last), std::move(item)});
    if (count == 0) first = node.get();
    last = std::move(node);
    ++count;
  }

  // Logs and throws std::logic_error on an empty queue, which is then left unchanged.
  T Dequeue() {
    ThrowIfEmpty();
    std::unique_ptr<Node> head = std::move(last);
    last = std::move(head->Next);
    if (--count == 0) first = nullptr;
    return std::move(head->Value);
  }

  // Takes the head and puts it back at the tail, moving its node (no allocation); the value
  // now at the tail. Throws like Dequeue on an empty queue.
  T& Rotate() {
    ThrowIfEmpty();
    if (count > 1) {
      std::unique_ptr<Node> head = std::move(last);
      last = std::move(head->Next);
      first->Next = std::move(head);
      first = first->Next.get();
    }
    return first->Value;
  }

  // The head value, left in the queue. Throws like Dequeue on an empty queue.
  T& Peek() {
    ThrowIfEmpty();
    return last->Value;
  }
  const T& Peek() const {
    ThrowIfEmpty();
    return last->Value;
  }

  bool Empty() const { return count == 0; }
  int Count() const { return count; }

  static constexpr const char* kEmptyText = "Cant pop from an empty queue";

 private:
  void ThrowIfEmpty() const {
    if (count != 0) return;
    engine::Log::Info(kEmptyText);
    throw std::logic_error(kEmptyText);
  }
  // Iterative, so that a long queue does not recurse once per node when it is dropped.
  void DropAll() {
    while (last) last = std::move(last->Next);
    first = nullptr;
    count = 0;
  }

  Node* first = nullptr;       // the tail: the node most recently enqueued (owned through the chain)
  std::unique_ptr<Node> last;  // the head: the node that comes out next
  int count = 0;
};
