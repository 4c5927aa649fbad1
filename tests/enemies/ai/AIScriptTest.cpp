// The AI step: which event runs, when it starts, replays and ends, the early end by
// condition and the script refill. A recording brain stands in for a body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/ai/AIScript.h"
#include "enemies/ai/AISystem.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "tests/enemies/ai/RecordingAI.h"

namespace enemy_test {
namespace {

using Down = AIScript::AIActionDown;
using Queue = AIScript::QueueIdex;
using Kind = AICondition::CondtionType;

class AIScriptTest : public ::testing::Test {
 protected:
  // The player's eye is 10 to the left at the same height, so eye minus target is +10 in x and the
  // recorded starts end in L. The distance of 10 is also what the DISTANCE conditions below are
  // measured against.
  AIScriptTest() {
    ai = w.Create("Soldier")->AddComponent<RecordingAI>();
    eye = w.Create("Eye");
    eye->transform().SetParent(&ai->transform());
    eye->transform().SetLocalPosition({0.0f, 1.7f, 0.0f});
    player = w.Create("PlayerEye");
    player->transform().SetPosition({-10.0f, 1.7f, 0.0f});
    ai->EyeTransform = &eye->transform();
    ai->target = &player->transform();
  }
  // Calls the AI step directly instead of stepping the world, so a test decides the length and
  // number of the steps.
  void Step(int steps = 1, float dt = 0.25f) {
    for (int i = 0; i < steps; ++i) ai->HandleObjectEvent(dt);
  }
  std::vector<std::string> TakeCalls() { return ai->TakeCalls(); }

  engine::testing::TestWorld w;
  RecordingAI* ai = nullptr;
  engine::GameObject* eye = nullptr;
  engine::GameObject* player = nullptr;
};

// Starting an event uses none of its time. The run starts in step one and its replay in step two
// takes 0.25 s of the 1 s, so it goes back to its queue with 0.75 s when the jump comes.
TEST_F(AIScriptTest, AScriptedEventPreemptsTheScriptWhichResumesWithTheTimeItHadLeft) {
  ai->Enqueue(Queue::AIAction, Event(Down::RUN, 1.0f));
  Step(2);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"start RUN L", "replay RUN"}));
  ai->Enqueue(Queue::ObjectEven, Event(Down::JUMP, 0.25f));
  Step();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"start JUMP L"}));
  EXPECT_EQ(ai->currentQueueIdex, Queue::ObjectEven);
  ASSERT_EQ(ai->Queue(Queue::AIAction).Count(), 1);
  EXPECT_FLOAT_EQ(ai->Queue(Queue::AIAction).Peek().lastTime, 0.75f);
  // The jump runs out in its replay and ends one step later; the run starts afresh.
  Step(3);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"replay JUMP", "start RUN L"}));
  // The 0.75 s left give three replays of 0.25 s, and the fourth step finds no time left and ends
  // the run.
  Step(4);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"replay RUN", "replay RUN", "replay RUN"}));
  EXPECT_FALSE(ai->HasCurrentEvent());
}

// The run had only its start before the jump replaced it, so it returns to its queue with the full
// 1 s.
TEST_F(AIScriptTest, WhileNothingRunsTheScriptStartsFirstAndIsPreemptedInTheNextStep) {
  ai->Enqueue(Queue::AIAction, Event(Down::RUN, 1.0f));
  ai->Enqueue(Queue::ObjectEven, Event(Down::JUMP, 1.0f));
  Step();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"start RUN L"}));
  Step();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"start JUMP L"}));
  EXPECT_FLOAT_EQ(ai->Queue(Queue::AIAction).Peek().lastTime, 1.0f);
}

// With the player at x 10 the difference is -10, which is the right.
TEST_F(AIScriptTest, TheStartSeesTheTargetsSideThroughEyeMinusTarget) {
  player->transform().SetPosition({10.0f, 1.7f, 0.0f});
  ai->Enqueue(Queue::AIAction, Event(Down::IDLE, 1.0f));
  Step();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"start IDLE R"}));
  EXPECT_EQ(ai->GetOrient(), ContralBase::ORIENT::RIGHT);
}

// The first step starts the jump. The second finds no time left and ends it before a replay, so
// the condition stays in its queue and none becomes current.
TEST_F(AIScriptTest, AnEventWithNoTimeEndsInItsFirstRunWithoutReplayOrConditionTest) {
  ai->Enqueue(Queue::AIAction, Event(Down::JUMP, 0.0f));
  ai->ConditionQueue.Enqueue(Condition(Kind::TIME, 0.0f));
  Step(2);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"start JUMP L"}));
  EXPECT_FALSE(ai->HasCurrentEvent());
  EXPECT_EQ(ai->ConditionQueue.Count(), 1);
  EXPECT_EQ(ai->currentAICondition, nullptr);
}

// The soldier stands at x 0, so dx is the distance. The limit is open: 1.0 and -1.0 keep running,
// 0.99 ends. The events have a time of 0, which would end a TIME event in the second step, so the
// time is not what decides here.
TEST_F(AIScriptTest, APositionEventEndsOnlyWithinOneUnitInX) {
  struct Case {
    float dx;
    bool ends;
  };
  for (const Case c : {Case{1.0f, false}, Case{-1.0f, false}, Case{0.99f, true}, Case{-0.5f, true}}) {
    SCOPED_TRACE(c.dx);
    engine::GameObject* point = w.Create("Point");
    point->transform().SetPosition({c.dx, 0.0f, 0.0f});
    ObjectEvent e = Event(Down::RUN, 0.0f);
    e.type = ObjectEvent::EventType::POSTION;
    e.nextPosition = &point->transform();
    // A case that does not end leaves its event running, and that event would keep the next case
    // from starting.
    ai->currentObjectEvent.reset();
    ai->Enqueue(Queue::AIAction, e);
    engine::LogCapture log;
    Step(2);
    EXPECT_EQ(ai->HasCurrentEvent(), !c.ends);
    EXPECT_EQ(log.Count("POSTION"), c.ends ? 1 : 0);
    TakeCalls();
  }
}

// The target is 10 away, so a DISTANCE of 12 holds and one of 8 does not. A TIME of 0.5 is tested
// before it is reduced: the first replay leaves 0.25, the second 0, and the third ends the event.
// The event's own 1000 s cannot run out within the ten steps allowed.
TEST_F(AIScriptTest, ConditionsEndTheRunningEventEarly) {
  struct Case {
    const char* what;
    AICondition condition;
    int runsBeforeTheEnd;  // replays of the event; -1: never ends
  };
  const Case cases[] = {
      {"a distance the target is within", Condition(Kind::DISTANCE, 12.0f), 1},
      {"a distance the target is beyond", Condition(Kind::DISTANCE, 8.0f), -1},
      {"a distance of 0", Condition(Kind::DISTANCE, 0.0f), -1},
      {"a time of 0", Condition(Kind::TIME, 0.0f), 1},
      {"a time of 0.5 s at 0.25 s a step", Condition(Kind::TIME, 0.5f), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ai->currentObjectEvent.reset();
    // A condition that was never met stays current and would be used for the next case, so it is
    // dropped along with the event.
    ai->currentAICondition.reset();
    ai->Enqueue(Queue::AIAction, Event(Down::RUN, 1000.0f));
    ai->ConditionQueue.Enqueue(c.condition);
    Step();
    int replays = 0;
    // The limit of ten replays stops the cases that never end; an event still running after the
    // loop is reported as -1.
    while (ai->HasCurrentEvent() && replays < 10) {
      Step();
      ++replays;
    }
    EXPECT_EQ(ai->HasCurrentEvent() ? -1 : replays, c.runsBeforeTheEnd);
    TakeCalls();
  }
}

// The first condition ends the jump in its first replay. The second, of 0.25 s, is then taken for
// the kneel: its first replay uses up the time and its second ends it.
TEST_F(AIScriptTest, ConditionsAreTakenInOrderAndEndWhateverEventRuns) {
  ai->ConditionQueue.Enqueue(Condition(Kind::TIME, 0.0f));
  ai->ConditionQueue.Enqueue(Condition(Kind::TIME, 0.25f));
  // With the script queue selected, the first step would look there first; this makes the scripted
  // queue the one served.
  ai->currentQueueIdex = Queue::ObjectEven;
  ai->Enqueue(Queue::ObjectEven, Event(Down::JUMP, 1000.0f));
  ai->Enqueue(Queue::ObjectEven, Event(Down::KNELL, 1000.0f));
  engine::LogCapture log;
  Step(2);
  EXPECT_FALSE(ai->HasCurrentEvent());
  EXPECT_EQ(log.Count("currentObjectEvent = null;" + std::string(63, '+')), 1);
  Step(3);
  EXPECT_FALSE(ai->HasCurrentEvent());
  EXPECT_EQ(TakeCalls(),
            (std::vector<std::string>{"start JUMP L", "replay JUMP", "start KNELL L", "replay KNELL", "replay KNELL"}));
  EXPECT_TRUE(ai->ConditionQueue.Empty());
}

class ScriptRefillTest : public AIScriptTest {
 protected:
  // The AISystem object must exist before Instance is called. The packaged scripts are cleared so
  // that the table holds these three alone. A DODGE in the recorded calls would reveal that Never
  // was queued by mistake.
  ScriptRefillTest() {
    w.Create("AISystem");
    system = AISystem::Instance();
    system->ManAIHashtable.clear();
    system->AddScripts({Script("Opening", {Down::RUN, Down::IDLE}, "Loop"), Script("Loop", {Down::KNELL}, "Never"),
                        Script("Never", {Down::DODGE}, "Never")});
  }
  AISystem* system = nullptr;
};

TEST_F(ScriptRefillTest, TheFollowUpOfTheStartedScriptIsAppendedEachTimeTheScriptRunsDry) {
  // Every row ends by its TIME 0 condition in its first replay.
  system->GenerateAction(ai, "Opening");
  // The refill looks up the follow-up by this name, which is not moved on to Loop. Every refill
  // therefore brings Loop again and not Loop's own follow-up.
  ai->AIName = "Opening";
  Step(3);
  // Starting the script's last row empties the queue; the follow-up arrives in that step.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"start RUN L", "replay RUN", "start IDLE L"}));
  EXPECT_EQ(ai->Queue(Queue::AIAction).Count(), 1);
  // Each step makes one call: the last replay of IDLE, then start and replay of KNELL three times.
  // The queue is filled again at each start, so no step passes without an event.
  Step(7);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"replay IDLE", "start KNELL L", "replay KNELL", "start KNELL L",
                                                   "replay KNELL", "start KNELL L", "replay KNELL"}));
}

// ClearQueue empties the events but keeps the conditions. Events and conditions are matched by
// order alone, so the old DISTANCE condition will be used for the first event of the new script.
TEST_F(ScriptRefillTest, ConditionsLeftFromAClearedScriptComeBeforeTheNewOnes) {
  ai->ConditionQueue.Enqueue(Condition(Kind::DISTANCE, 99.0f));
  ai->Enqueue(Queue::AIAction, Event(Down::SAT, 1000.0f));
  ai->ClearQueue();
  system->GenerateAction(ai, "Loop");
  ASSERT_EQ(ai->ConditionQueue.Count(), 2);
  EXPECT_EQ(ai->ConditionQueue.Peek().type, Kind::DISTANCE);
  EXPECT_EQ(ai->Queue(Queue::AIAction).Count(), 1);
  EXPECT_EQ(ai->Queue(Queue::AIAction).Peek().actionDown, Down::KNELL);
}

}  // namespace
}  // namespace enemy_test
