#include <benchmark/benchmark.h>

#include "data/KRV_Queue.h"
#include "data/Stack_Krv.h"

namespace {

// A pool that already holds `range(0)` idle objects takes one and gives it back.
void BM_StackPushPop(benchmark::State& state) {
  Stack_Krv<int> s;
  for (int i = 0; i < state.range(0); ++i) s.Push(i);
  for (auto _ : state) {
    s.Push(s.Pop());
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_StackPushPop)->Arg(16)->Arg(65536);

// An event queue of `range(0)` entries: one comes out, one goes back at the head, one at the tail.
void BM_QueueDequeueRequeueEnqueue(benchmark::State& state) {
  KRV_Queue<int> q;
  for (int i = 0; i < state.range(0); ++i) q.Enqueue(i);
  for (auto _ : state) {
    q.Requeue(q.Dequeue());
    q.Enqueue(q.Dequeue());
    benchmark::DoNotOptimize(q);
  }
}
BENCHMARK(BM_QueueDequeueRequeueEnqueue)->Arg(16)->Arg(65536);

}  // namespace
