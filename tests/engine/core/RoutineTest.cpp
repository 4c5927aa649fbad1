/*
 * Drives coroutines on a component through a test world whose frames last 0.1 s, and compares the
 * trace they leave. Each routine body appends words to steps as it passes certain points, so the
 * vector shows how far it got and in what order. StartRoutine runs a body up to its first wait,
 * and w.Step() advances the frames that let it go on. The world's routine count shows when
 * stopped, destroyed or failed routines are gone.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Probe.h"

namespace {

struct Runner : engine::Component {
  std::vector<std::string> steps;

  engine::Routine Scaled(float seconds) {
    steps.push_back("start");
    co_await engine::WaitForSeconds(seconds);
    steps.push_back("done");
  }
  engine::Routine Real(float seconds) {
    co_await engine::WaitForRealSeconds(seconds);
    steps.push_back("real");
  }
  engine::Routine Frames() {
    steps.push_back("f0");
    co_await engine::NextFrame();
    steps.push_back("f1");
    co_await engine::NextFrame();
    steps.push_back("f2");
  }
  engine::Routine Child() {
    steps.push_back("child-start");
    co_await engine::NextFrame();
    steps.push_back("child-end");
  }
  engine::Routine Parent() {
    steps.push_back("parent-start");
    co_await Child();
    steps.push_back("parent-end");
  }
  // The routine keeps this pointer across frames, so the flag must outlive the wait.
  engine::Routine Until(bool* flag) {
    co_await engine::WaitUntil([flag] { return *flag; });
    steps.push_back("until");
  }
};

class Routines : public ::testing::Test {
 protected:
  engine::testing::TestWorld w{[] {
    engine::testing::TestWorldOptions o;
    o.fixedDeltaTime = 0.1;
    return o;
  }()};
  // Members are built in declaration order, so w has to stay above r.
  Runner* r = w.Create("runner")->AddComponent<Runner>();
};

TEST_F(Routines, FirstStepRunsInsideStartRoutine) {
  r->StartRoutine(r->Frames());
  EXPECT_EQ(r->steps, (std::vector<std::string>{"f0"}));
  w.Step();
  EXPECT_EQ(r->steps.back(), "f1");
  w.Step();
  EXPECT_EQ(r->steps.back(), "f2");
}

TEST_F(Routines, ScaledWaitFollowsTimeScaleAndRealWaitDoesNot) {
  w->time().timeScale = 0.5f;
  r->StartRoutine(r->Scaled(0.5f));  // 0.05 s of game time per frame
  r->StartRoutine(r->Real(0.5f));    // 0.1 s of real time per frame
  // Five frames give 5 * 0.05 = 0.25 s of game time, half of what Scaled waits for, but 0.5 s of
  // real time, which is all that Real needs.
  w.Step(5);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"start", "real"}));
  w.Step(5);
  EXPECT_EQ(r->steps.back(), "done");
}

TEST_F(Routines, ChildRoutineRunsToTheEndBeforeItsParentGoesOn) {
  r->StartRoutine(r->Parent());
  EXPECT_EQ(r->steps, (std::vector<std::string>{"parent-start", "child-start"}));
  w.Step();
  EXPECT_EQ(r->steps, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(Routines, WaitUntilResumesOnTheFrameThePredicateHolds) {
  bool flag = false;
  r->StartRoutine(r->Until(&flag));
  w.Step(3);
  EXPECT_TRUE(r->steps.empty());
  flag = true;
  w.Step();
  EXPECT_EQ(r->steps, (std::vector<std::string>{"until"}));
}

TEST_F(Routines, DeactivationAndDestroyEndRoutines) {
  r->StartRoutine(r->Frames());
  r->gameObject().SetActive(false);
  EXPECT_EQ(w->routines().count(), 0u);
  r->gameObject().SetActive(true);
  w.Step(3);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"f0"})) << "a stopped routine does not come back";

  auto* other = w.Create("other")->AddComponent<Runner>();
  other->StartRoutine(other->Frames());
  engine::Destroy(&other->gameObject());
  w.Step();
  EXPECT_EQ(w->routines().count(), 0u);
}

TEST_F(Routines, DisablingTheComponentDoesNotStopItsRoutines) {
  r->StartRoutine(r->Frames());
  r->SetEnabled(false);
  w.Step(2);
  EXPECT_EQ(r->steps.back(), "f2");
}

TEST_F(Routines, StopRoutineEndsOnlyThatRoutine) {
  auto h = r->StartRoutine(r->Frames());
  // 0.15 s lies between one frame (0.1 s) and two (0.2 s), so the second step ends the wait
  // without hanging on float rounding.
  r->StartRoutine(r->Scaled(0.15f));
  r->StopRoutine(h);
  w.Step(2);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"f0", "start", "done"}));
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithALoggedError) {
  struct Thrower : engine::Component {
    engine::Routine Boom() {
      // The wait moves the throw out of StartRoutine and into Step, so the error has to be caught
      // where waiting routines are resumed.
      co_await engine::NextFrame();
      throw std::runtime_error("boom");
    }
  };
  engine::LogCapture log;
  auto* t = w.Create("t")->AddComponent<Thrower>();
  t->StartRoutine(t->Boom());
  w.Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
  EXPECT_EQ(w->routines().count(), 0u);
}

}  // namespace
