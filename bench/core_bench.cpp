/*
 * Measures two basic costs of the engine without any game code: stepping a frame over many
 * components that do nothing, and building then destroying a small object tree. Each benchmark
 * makes its own test world, prepares its objects or template outside the timed loop, and drives
 * the frames by stepping that world.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"

namespace {

struct Idle : engine::Component {
  void Update() override {}
};

// One frame over 10,000 components with an empty Update (1,000 objects x 10).
void BM_FrameOver10000Components(benchmark::State& state) {
  engine::testing::TestWorld w;
  for (int i = 0; i < 1000; ++i) {
    auto* go = w.Create("o");
    for (int j = 0; j < 10; ++j) go->AddComponent<Idle>();
  }
  // One frame runs untimed, so whatever the new components need on their first frame stays out of
  // the result.
  w.Step();
  for (auto _ : state) w.Step();
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOver10000Components);

// Instantiate and destroy a template of 20 objects (a root with 19 children).
void BM_InstantiateAndDestroy20ObjectTemplate(benchmark::State& state) {
  engine::testing::TestWorld w;
  engine::DataNode root = engine::DataNode::MakeObject();
  root["name"] = "Root";
  engine::DataNode children = engine::DataNode::MakeArray();
  for (int i = 0; i < 19; ++i) {
    engine::DataNode c = engine::DataNode::MakeObject();
    c["name"] = "Child" + std::to_string(i);
    c["position"] = engine::DataNode(engine::DataNode::Array{0.0, static_cast<double>(i), 0.0});
    children.Push(std::move(c));
  }
  root["children"] = std::move(children);
  engine::Prefab prefab("Bench/Twenty", std::move(root));
  for (auto _ : state) {
    engine::GameObject* go = engine::Instantiate(prefab);
    engine::Destroy(go);
    // The step is inside the timed loop, so an iteration costs the creation, the destroy request
    // and a whole frame.
    w.Step();
  }
}
BENCHMARK(BM_InstantiateAndDestroy20ObjectTemplate);

}  // namespace
