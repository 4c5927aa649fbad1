// The tutorial's step rules on a hand-built course (no soldier): a step waits for its arena,
// runs its minimum time, then completes only when its test holds; a later step waits for the
// earlier ones. The course has no player, which the tutorial reports and survives.
#include <gtest/gtest.h>

#include "data/GameMain.h"
#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"
#include "levels/campaign/TuitionContral.h"
#include "soldier/camera/PlayerPause.h"

namespace {

using Type = TuitionContral::TuitionType;

class TuitionSteps : public ::testing::Test {
 protected:
  TuitionSteps() { GameMain::CurrentPlayer = nullptr; }

  // A step of `type` with its own arena (closed, i.e. inactive, until the test opens it) and
  // one control it reveals.
  TuitionContral::ContralObject& AddStep(Type type, float appearTime) {
    TuitionContral::ContralObject step;
    step.tuitionType = type;
    step.appearTime = appearTime;
    engine::GameObject* arena = w.Create("Arena" + std::to_string(tuition->pauseEvents.size()));
    step.playerPause = engine::Ref<PlayerPause>(arena->AddComponent<PlayerPause>());
    arena->SetActive(false);
    engine::GameObject* control = w.Create("Control" + std::to_string(tuition->pauseEvents.size()));
    control->SetActive(false);
    step.openButtons.emplace_back(control);
    tuition->pauseEvents.push_back(step);
    return tuition->pauseEvents.back();
  }
  static bool Live(const TuitionContral::ContralObject& step) { return step.playerPause->gameObject().activeSelf(); }
  static bool Revealed(const TuitionContral::ContralObject& step) { return step.openButtons[0]->activeSelf(); }

  engine::testing::TestWorld w;
  TuitionContral* tuition = w.CreateWith<TuitionContral>("Tuition");
};

TEST_F(TuitionSteps, AStepWithNoEnemiesRunsItsMinimumTimeThenCompletesAndTheLastOneOpensItsControls) {
  engine::LogCapture log;
  AddStep(Type::EnemyDead, 0.5f);
  w.Step();  // the tutorial starts
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no player"));
  auto& step = tuition->pauseEvents[0];
  w.Step(60);
  EXPECT_FALSE(Revealed(step)) << "nothing happens before the player reaches the arena";

  step.playerPause->gameObject().SetActive(true);
  // Its test holds from the start, yet it runs its half second (30 frames at 60 a second;
  // the sum of the frame times may reach it a frame either side).
  int frames = 0;
  for (; Live(step) && frames < 120; ++frames) w.Step();
  EXPECT_GE(frames, 30);
  EXPECT_LE(frames, 32);
  EXPECT_FALSE(Live(step)) << "the arena opens";
  EXPECT_TRUE(Revealed(step)) << "the last step's controls show";
  EXPECT_EQ(tuition->index, 1);
  w.Step(10);  // past the last step nothing more happens
  EXPECT_EQ(tuition->index, 1);
}

TEST_F(TuitionSteps, AStepOfAnUnknownKindNeverCompletesAndHoldsBackTheStepsAfterIt) {
  AddStep(static_cast<Type>(9), 0.0f);
  AddStep(Type::EnemyDead, 0.0f);
  w.Step();
  for (auto& step : tuition->pauseEvents) step.playerPause->gameObject().SetActive(true);
  w.Step(120);
  EXPECT_EQ(tuition->index, 0);
  for (const auto& step : tuition->pauseEvents) {
    EXPECT_TRUE(Live(step));
    EXPECT_FALSE(Revealed(step));
  }
}

}  // namespace
