#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/KRV_Queue.h"
#include "data/Stack_Krv.h"
#include "engine/core/Log.h"

namespace {

template <class Pool>
std::vector<std::string> DequeueAll(Pool& q) {
  std::vector<std::string> out;
  while (!q.Empty()) out.push_back(q.Dequeue());
  return out;
}

// The pools log the text at info level first, then throw it; the pool is left as it was.
template <class Op>
void ExpectEmptyPop(Op op, const std::string& text) {
  engine::LogCapture log;
  try {
    op();
    FAIL() << "no exception for an empty pop";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(e.what(), text);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.lines()[0].text, text);
  }
}

TEST(KRV_Queue, RequeuedItemComesOutBeforeTheQueuedOnes) {
  KRV_Queue<std::string> q;
  q.Enqueue("a");
  q.Enqueue("b");
  q.Enqueue("c");
  q.Requeue("x");
  EXPECT_EQ(q.Count(), 4);
  EXPECT_EQ(q.Peek(), "x");
  EXPECT_EQ(DequeueAll(q), (std::vector<std::string>{"x", "a", "b", "c"}));
  EXPECT_EQ(q.Count(), 0);
  ExpectEmptyPop([&] { q.Dequeue(); }, "Cant pop from an empty queue");
}

TEST(KRV_Queue, RequeueOnAnEmptyQueueBecomesHeadAndTail) {
  KRV_Queue<std::string> q;
  q.Requeue("r");
  q.Enqueue("y");
  EXPECT_EQ(DequeueAll(q), (std::vector<std::string>{"r", "y"}));
  // Emptied by dequeues, the queue takes new items at both ends again.
  q.Enqueue("p");
  q.Requeue("q");
  q.Enqueue("s");
  EXPECT_EQ(DequeueAll(q), (std::vector<std::string>{"q", "p", "s"}));
}

TEST(KRV_Queue, EmptyPeekAndDequeueLogThenThrowAndLeaveTheQueueUsable) {
  KRV_Queue<int> q;
  ExpectEmptyPop([&] { q.Peek(); }, "Cant pop from an empty queue");
  ExpectEmptyPop([&] { q.Dequeue(); }, "Cant pop from an empty queue");
  EXPECT_TRUE(q.Empty());
  EXPECT_EQ(q.Count(), 0);
  q.Enqueue(7);
  EXPECT_EQ(q.Dequeue(), 7);
}

TEST(KRV_Queue, RotateHandsOutInTurnAndKeepsTheQueueWhole) {
  KRV_Queue<std::string> q;
  ExpectEmptyPop([&] { q.Rotate(); }, "Cant pop from an empty queue");
  q.Enqueue("a");
  EXPECT_EQ(q.Rotate(), "a");  // a lone item is head and tail at once
  q.Enqueue("b");
  q.Enqueue("c");
  std::vector<std::string> handed;
  for (int i = 0; i < 7; ++i) handed.push_back(q.Rotate());
  EXPECT_EQ(handed, (std::vector<std::string>{"a", "b", "c", "a", "b", "c", "a"}));
  // The tail is the item just handed out; new items still queue behind it.
  q.Enqueue("d");
  EXPECT_EQ(q.Count(), 4);
  EXPECT_EQ(DequeueAll(q), (std::vector<std::string>{"b", "c", "a", "d"}));
}

TEST(KRV_Queue, MovedQueueKeepsItsOrder) {
  KRV_Queue<int> q;
  for (int i = 0; i < 3; ++i) q.Enqueue(i);
  KRV_Queue<int> moved = std::move(q);
  moved.Enqueue(3);
  std::vector<int> out;
  while (!moved.Empty()) out.push_back(moved.Dequeue());
  EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3}));
}

TEST(Stack_Krv, PopsLastPushedFirstThenLogsAndThrowsWhenEmpty) {
  Stack_Krv<int> s;
  s.Push(1);
  s.Push(2);
  EXPECT_EQ(s.Count(), 2);
  EXPECT_EQ(s.Pop(), 2);
  EXPECT_EQ(s.Pop(), 1);
  EXPECT_TRUE(s.Empty());
  EXPECT_EQ(s.Count(), 0);
  ExpectEmptyPop([&] { s.Pop(); }, "Cant pop from an empty stack");
  EXPECT_EQ(s.Count(), 0);
  s.Push(3);
  EXPECT_EQ(s.Pop(), 3);
}

// Runs `fn` on a thread with a small stack, where dropping a long pool one call per node
// would overflow at once.
void OnSmallStack(std::function<void()> fn) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 128 * 1024);
  pthread_t thread;
  auto run = [](void* f) -> void* {
    (*static_cast<std::function<void()>*>(f))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attr, run, &fn), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

TEST(Pools, LongPoolsAreDroppedWithoutDeepRecursion) {
  auto s = std::make_unique<Stack_Krv<int>>();
  auto q = std::make_unique<KRV_Queue<int>>();
  auto moved = std::make_unique<Stack_Krv<int>>();
  for (int i = 0; i < 30'000; ++i) {
    s->Push(i);
    q->Enqueue(i);
    moved->Push(i);
  }
  bool dropped = false;
  OnSmallStack([&] {
    *moved = Stack_Krv<int>();  // a move over a long pool drops it too
    s.reset();
    q.reset();
    dropped = true;
  });
  EXPECT_TRUE(dropped);
  EXPECT_TRUE(moved->Empty());
}

}  // namespace
