/*
 * Checks the runners that fire a list of delayed callbacks one after another, with and without
 * early-out conditions, and the weapon component built on them. Tests fill `actionList` with
 * callbacks that append a name to the shared `fired` vector, then compare the names with the
 * expected call. Plain lists are driven by direct calls to `Update`, which depend on the frame
 * time left by the fixture's first world step. The weapon handle is instead updated by the world
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "soldier/script/ActionConditionListBase.h"
#include "soldier/script/ActionListBase.h"
#include "soldier/script/WeaponUnitHandle.h"

namespace {

// The runners read the frame time: one step of the world sets it for the calls that follow.
class StepListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cap has to lie above the 0.4 s frame, or the delta would be clipped and the traced
    // timings would not hold.
    engine::Time::SetMaximumDeltaTime(1.0f);
    w.Step();
  }
  MonoScriptDelegate Mark(const std::string& name) {
    // Captures the fixture, so the callback must not outlive the test; the name is copied.
    return [this, name] { fired.push_back(name); };
  }
  std::vector<std::string> CallsUntilFired(ActionListBase& list, int calls) {
    std::vector<std::string> perCall;
    for (int i = 0; i < calls; ++i) {
      fired.clear();
      list.Update();
      // Keeps just the first name of each call, with "-" for a call that fired nothing.
      perCall.push_back(fired.empty() ? "-" : fired.front());
    }
    return perCall;
  }

  // Options are built by a lambda called on the spot because the world takes them at construction,
  // before `SetUp` runs.
  engine::testing::TestWorld w{[] {
    engine::testing::TestWorldOptions o;
    o.fixedDeltaTime = 0.4;
    return o;
  }()};
  std::vector<std::string> fired;
};

TEST_F(StepListTest, AStepFiresOnceItsDelayIsReachedCountingFromTheCallAfterThePreviousStep) {
  ActionListBase list;
  list.actionList.emplace_back(0.0f, Mark("a"));
  list.actionList.emplace_back(1.0f, Mark("b"));
  list.actionList.emplace_back(0.0f, Mark("c"));
  list.actionList.emplace_back(0.0f, Mark("d"));
  // b: counted 0, 0.4, 0.8 on the calls after a, 1.2 on the fourth.
  EXPECT_EQ(CallsUntilFired(list, 8), (std::vector<std::string>{"a", "-", "-", "-", "b", "c", "d", "-"}));
  EXPECT_EQ(list.actionTime, 0.0f);
  // One past the last of the four steps, which is how a used-up list rests.
  EXPECT_EQ(list.actionIndex, 4);
}

TEST_F(StepListTest, AStepAppendedToAUsedUpListWaitsItsOwnDelay) {
  ActionListBase list;
  // Updating an empty list must not bank time, or the step added next would fire too early.
  list.Update();
  EXPECT_EQ(list.actionTime, 0.0f);
  list.actionList.emplace_back(0.5f, Mark("late"));
  // The count goes 0, 0.4, 0.8, and 0.8 is the first value to reach 0.5, on the third call.
  EXPECT_EQ(CallsUntilFired(list, 3), (std::vector<std::string>{"-", "-", "late"}));
}

TEST_F(StepListTest, StepsAppendedByARunningStepFireAfterItInOrder) {
  ActionListBase list;
  list.actionList.emplace_back(0.0f, [&] {
    fired.push_back("first");
    // Enough to move the list's storage while this step runs.
    for (int i = 0; i < 64; ++i) list.actionList.emplace_back(0.0f, Mark("n" + std::to_string(i)));
    // Uses the lambda's captures after the vector has probably reallocated. Running the callback
    // in place from the list's storage would break here, since its closure would have been
    // destroyed.
    fired.push_back("first still running");
  });
  list.Update();
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "first still running"}));
  // Even steps without delay wait for a call of their own: one call fires at most one step.
  EXPECT_EQ(CallsUntilFired(list, 2), (std::vector<std::string>{"n0", "n1"}));
}

TEST_F(StepListTest, ClearingFromARunningStepPlaysTheNewStepsFromTheFirst) {
  ActionListBase list;
  list.actionList.emplace_back(0.0f, [&] {
    // The index must restart at 0 after this callback returns; advancing it as after a normal step
    // would skip "x".
    list.Clear();
    for (const char* n : {"x", "y", "z"}) list.actionList.emplace_back(0.0f, Mark(n));
    fired.push_back("cleared");
  });
  list.Update();
  EXPECT_EQ(fired, (std::vector<std::string>{"cleared"}));
  EXPECT_EQ(CallsUntilFired(list, 4), (std::vector<std::string>{"x", "y", "z", "-"}));

  list.Clear();
  for (const char* n : {"p", "q", "r"}) list.actionList.emplace_back(0.0f, Mark(n));
  EXPECT_EQ(CallsUntilFired(list, 3), (std::vector<std::string>{"p", "q", "r"}));
}

TEST_F(StepListTest, AConditionFiresAStepEarlyAndTheNextDelayCountsFromThere) {
  ActionConditionListBase list;
  int asked = 0;
  // The condition is false on the first two calls and true on the third, far ahead of the 10 s
  // delay.
  list.actionList.emplace_back(10.0f, Mark("early"), [&] { return ++asked == 3; });
  list.actionList.emplace_back(0.8f, Mark("next"), [] { return false; });
  list.actionList.emplace_back(99.0f, Mark("always"), [] { return true; });
  std::vector<std::string> perCall;
  for (int i = 0; i < 7; ++i) {
    fired.clear();
    list.Update();
    perCall.push_back(fired.empty() ? "-" : fired.front());
  }
  // After "early" the next step counts 0, 0.4, 0.8 and fires on the sixth call; "always" then goes
  // at once despite its 99 s delay.
  EXPECT_EQ(perCall, (std::vector<std::string>{"-", "-", "early", "-", "-", "next", "always"}));
  // A condition is no longer asked once its step has fired.
  EXPECT_EQ(asked, 3);
}

TEST_F(StepListTest, TheWeaponHandleLogsEachStepAndReplaysOnStartScript) {
  auto* handle = w.CreateWith<WeaponUnitHandle>("Missile");
  handle->actionList.emplace_back(0.0f, Mark("launch"));
  handle->actionList.emplace_back(0.4f, Mark("turn"));
  engine::LogCapture log;
  w.Step(4);
  EXPECT_EQ(fired, (std::vector<std::string>{"launch", "turn"}));
  EXPECT_EQ(log.Count("Action : actionTime0LastTime  0 actionIndex 0"), 1);
  EXPECT_EQ(log.Count("Action : actionTime0.4LastTime  0.4 actionIndex 1"), 1);

  fired.clear();
  // Rewinds the used-up list without changing it, so the same callbacks run again. Three frames
  // suffice: "launch", a wait at 0, then "turn" at 0.4.
  handle->StartScript();
  w.Step(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"launch", "turn"}));

  // Restarting from inside a step plays the first step next, not the second.
  fired.clear();
  // The list has run out, so this third step is next and fires on the following frame.
  handle->actionList.emplace_back(0.0f, [&] {
    fired.push_back("restart");
    // The size is 1 on the first run, so the script restarts; a second run would see 4 and let the
    // list end.
    if (fired.size() < 3) handle->StartScript();
  });
  w.Step(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"restart"}));
  w.Step(3);
  EXPECT_EQ(fired, (std::vector<std::string>{"restart", "launch", "turn"}));
}

}  // namespace
