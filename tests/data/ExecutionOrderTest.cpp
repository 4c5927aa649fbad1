/*
 * Checks how an ExecutionOrderController drives the ExecutionOrderBehaviour components on its
 * object: in a frame it runs the update pass in ascending priority, then the late pass in the same
 * order. Recorder appends each call to a trace owned by the fixture, and the tests step the world
 * and compare that trace. No controller is added by MakeObject, so enabling the behaviours is what
 * puts one on the object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/ExecutionOrderBehaviour.h"
#include "data/ExecutionOrderController.h"
#include "engine/testing/TestWorld.h"

namespace {

// Records "U<priority>" and "L<priority>" for its two passes.
class Recorder : public ExecutionOrderBehaviour {
 public:
  void UpdateCustom() override {
    trace->push_back("U" + std::to_string(priority));
    // Runs after the entry is recorded, so the trace shows who did the destroying.
    if (destroyInUpdate) engine::DestroyImmediate(destroyInUpdate);
  }
  void LateUpdateCustom() override { trace->push_back("L" + std::to_string(priority)); }

  // Not owned and not checked for null, so it must be set before the first step.
  std::vector<std::string>* trace = nullptr;
  engine::Component* destroyInUpdate = nullptr;
};

class ExecutionOrderTest : public ::testing::Test {
 protected:
  // Adds recorders to an inactive object, so that each one is enabled with its priority
  // already set, then activates it.
  engine::GameObject* MakeObject(const std::vector<int>& priorities) {
    engine::GameObject* go = world.Create("Ordered");
    go->SetActive(false);
    for (int p : priorities) {
      auto* r = go->AddComponent<Recorder>();
      r->priority = p;
      r->trace = &trace;
    }
    go->SetActive(true);
    return go;
  }

  engine::testing::TestWorld world;
  std::vector<std::string> trace;
};

TEST_F(ExecutionOrderTest, RunsByAscendingPriorityInBothPassesWhateverTheEnableOrder) {
  // Has to start sorted: next_permutation returns false when it wraps round to the sorted order,
  // so the loop covers all six enable orders.
  std::array<int, 3> order{-1, 2, 5};
  do {
    SCOPED_TRACE(std::to_string(order[0]) + "," + std::to_string(order[1]) + "," + std::to_string(order[2]));
    engine::GameObject* go = MakeObject({order.begin(), order.end()});
    trace.clear();
    world.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"U-1", "U2", "U5", "L-1", "L2", "L5"}));
    ASSERT_EQ(go->GetComponents<ExecutionOrderController>().size(), 1u);
    // Destroyed at once, or its recorders would write into the trace of the next round.
    engine::DestroyImmediate(go);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(ExecutionOrderTest, SkipsBothPassesWhilePausedOrOnAZeroFrameTime) {
  MakeObject({1, 0});
  engine::Time::SetTimeScale(0.0f);
  world.Step(2);
  EXPECT_TRUE(trace.empty());

  engine::Time::SetTimeScale(1.0f);
  // The time scale is back at 1 here, so this checks the zero frame time apart from the pause.
  engine::Time::SetMaximumDeltaTime(0.0f);  // a frame that lasts no scaled time
  world.Step();
  EXPECT_TRUE(trace.empty());

  engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"U0", "U1", "L0", "L1"}));
}

TEST_F(ExecutionOrderTest, ReEnablingKeepsOneEntryAndADisabledBehaviourStillRuns) {
  engine::GameObject* go = MakeObject({3});
  auto* r = go->GetComponent<Recorder>();
  // A second entry in the controller's list would make U3 and L3 appear twice.
  for (int i = 0; i < 3; ++i) {
    r->SetEnabled(false);
    r->SetEnabled(true);
  }
  go->SetActive(false);
  go->SetActive(true);
  // Left disabled on purpose: the controller still calls it, so disabling a behaviour does not
  // stop its passes.
  r->SetEnabled(false);
  world.Step();
  EXPECT_EQ(go->GetComponent<ExecutionOrderController>()->Behaviours().size(), 1u);
  EXPECT_EQ(trace, (std::vector<std::string>{"U3", "L3"}));
}

TEST_F(ExecutionOrderTest, UsesAControllerPlacedOnTheObjectBeforehand) {
  engine::GameObject* go = world.Create("Ordered");
  auto* placed = go->AddComponent<ExecutionOrderController>();
  // The object is active, so the recorder is enabled while it is being added and must find the
  // placed controller then.
  go->AddComponent<Recorder>()->trace = &trace;
  EXPECT_EQ(go->GetComponents<ExecutionOrderController>().size(), 1u);
  EXPECT_EQ(placed->Behaviours().size(), 1u);
}

TEST_F(ExecutionOrderTest, NeverCallsADestroyedBehaviour) {
  engine::GameObject* go = MakeObject({1, 2, 3});
  auto recorders = go->GetComponents<Recorder>();
  // The first behaviour destroys the last one in the middle of the per-frame pass.
  recorders[0]->destroyInUpdate = recorders[2];
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"U1", "U2", "L1", "L2"}));

  trace.clear();
  // The pointer still names the component destroyed in the last frame, so it is cleared before the
  // next step.
  recorders[0]->destroyInUpdate = nullptr;
  engine::Destroy(recorders[1]);  // takes effect at the end of the frame
  world.Step();
  // The pending component still gets both passes in this frame; it drops out in the next step,
  // which leaves one entry in the list.
  EXPECT_EQ(trace, (std::vector<std::string>{"U1", "U2", "L1", "L2"}));
  trace.clear();
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"U1", "L1"}));
  EXPECT_EQ(go->GetComponent<ExecutionOrderController>()->Behaviours().size(), 1u);
}

}  // namespace
