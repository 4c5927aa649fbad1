// The AI tables: the packaged scripts and enemy kinds, script generation, the follow-up
// script and the restart of a pooled enemy's script.
#include <gtest/gtest.h>

#include "enemies/ai/AIInitial.h"
#include "enemies/ai/AISystem.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "tests/enemies/ai/RecordingAI.h"

namespace enemy_test {
namespace {

using Down = AIScript::AIActionDown;
using Queue = AIScript::QueueIdex;

class AISystemTest : public ::testing::Test {
 protected:
  // The system keeps its packaged scripts here, and tests add theirs to that table. The brain only
  // records, so a test can read the queues as the system filled them.
  AISystemTest() {
    w.Create("AISystem");
    system = AISystem::Instance();
    ai = w.Create("Soldier")->AddComponent<RecordingAI>();
  }
  engine::testing::TestWorld w;
  AISystem* system = nullptr;
  RecordingAI* ai = nullptr;
};

// The packaged tables hang together: every follow-up and every script an enemy kind may
// draw names a script of the table, so no soldier of the game runs dry.
TEST_F(AISystemTest, ThePackagedTablesNameOnlyScriptsTheyHold) {
  // An assertion that stops the test, since everything below goes through this pointer.
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system, AISystem::Instance());
  ASSERT_FALSE(system->ManAIHashtable.empty());
  for (const auto& [id, script] : system->ManAIHashtable) {
    EXPECT_FALSE(script.AIActions.empty()) << id;
    EXPECT_TRUE(system->HasScript(script.NextID)) << id << " -> " << script.NextID;
  }
  for (const char* kind : {"1", "2", "3", "4"}) {
    // Also stops the test, because the lookup with at() in the next loop throws for a missing key.
    ASSERT_TRUE(system->EnemtAIHashtable.contains(kind)) << kind;
    for (const std::string& name : system->EnemtAIHashtable.at(kind).AI) EXPECT_TRUE(system->HasScript(name)) << name;
  }
}

// The queues already hold one event and one condition, so three rows must bring each count to 4
// with the old entries still in front. One of the rows is an EXPLORE, which is logged with the
// name of its script.
TEST_F(AISystemTest, ARowBecomesAThousandSecondEventAndAConditionBehindWhatIsQueued) {
  ManAIList script;
  script.ID = "Patrol";
  script.NextID = "Patrol";
  script.AIActions = {{0, 0, 0, 6.0f}, {2, 9, 1, 1.5f}, {1, 3, 1, 0.5f}};
  system->AddScripts({script});
  ai->Enqueue(Queue::AIAction, Event(Down::SAT, 3.0f));
  ai->ConditionQueue.Enqueue(Condition(AICondition::CondtionType::TIME, 9.0f));
  engine::LogCapture log;
  system->GenerateAction(ai, "Patrol");
  EXPECT_EQ(log.Count("event2.actionDown == AIScript.AIActionDown.EXPLORE + Patrol"), 1);

  ASSERT_EQ(ai->Queue(Queue::AIAction).Count(), 4);
  ASSERT_EQ(ai->ConditionQueue.Count(), 4);
  // The old event and the old condition are taken off first; after that, row, event and condition
  // line up one to one.
  EXPECT_EQ(ai->Queue(Queue::AIAction).Dequeue().actionDown, Down::SAT);
  ai->ConditionQueue.Dequeue();
  for (const AIAction_cfg& row : script.AIActions) {
    const ObjectEvent e = ai->Queue(Queue::AIAction).Dequeue();
    EXPECT_EQ(static_cast<int>(e.actionUp), row.actionUp);
    EXPECT_EQ(static_cast<int>(e.actionDown), row.actionDown);
    EXPECT_EQ(e.type, ObjectEvent::EventType::TIME);
    // Each row gets 1000 s whatever its param is, so in practice its condition and not its own
    // time ends it.
    EXPECT_FLOAT_EQ(e.lastTime, 1000.0f);
    EXPECT_FALSE(e.nextPosition);
    const AICondition c = ai->ConditionQueue.Dequeue();
    EXPECT_EQ(static_cast<int>(c.type), row.type);
    // The param is written to both the distance and the time of the condition, and the type
    // decides which of the two counts.
    EXPECT_FLOAT_EQ(c.distance, row.param);
    EXPECT_FLOAT_EQ(c.lastTime, row.param);
  }
  EXPECT_TRUE(ai->Queue(Queue::ObjectEven).Empty());
}

// Again names itself as its follow-up, so its own two rows are appended and its name is returned.
// For an unknown name the result is an empty string, and neither events nor conditions are added.
TEST_F(AISystemTest, TheFollowUpIsAppendedAndNamedAndAnUnknownScriptAppendsNothing) {
  system->AddScripts({Script("Again", {Down::IDLE, Down::RUN}, "Again")});
  EXPECT_EQ(system->GenerateNextAction(ai, "Again"), "Again");
  EXPECT_EQ(ai->Queue(Queue::AIAction).Count(), 2);
  EXPECT_EQ(system->GenerateNextAction(ai, "Nowhere"), "");
  system->GenerateAction(ai, "Nowhere");
  EXPECT_EQ(ai->Queue(Queue::AIAction).Count(), 2);
  EXPECT_EQ(ai->ConditionQueue.Count(), 2);
}

// An unknown action number in either half drops the whole script, not just the row. An unknown
// follow-up is only logged: Lost stays in the table and can still run.
TEST_F(AISystemTest, BadRowsAreLeftOutWithALoggedReason) {
  engine::LogCapture log;
  ManAIList wrongUp = Script("WrongUp", {Down::RUN}, "");
  wrongUp.AIActions[0].actionUp = 5;
  ManAIList wrongDown = Script("WrongDown", {Down::RUN}, "");
  wrongDown.AIActions[0].actionDown = 11;
  system->AddScripts({wrongUp, wrongDown, Script("Lost", {Down::IDLE}, "Missing")});
  EXPECT_FALSE(system->HasScript("WrongUp"));
  EXPECT_FALSE(system->HasScript("WrongDown"));
  EXPECT_TRUE(system->HasScript("Lost"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"WrongUp\" names an unknown action"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"WrongDown\" names an unknown action"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Lost\" is followed by the unknown script \"Missing\""));
}

// A plain test without the fixture, because the fixture's constructor creates the very object that
// has to be absent here.
TEST(AISystemInstance, WithoutTheAISystemObjectThereIsNone) {
  engine::testing::TestWorld w;
  engine::LogCapture log;
  EXPECT_EQ(AISystem::Instance(), nullptr);
  EXPECT_EQ(log.Count("No AISystem  Sceneling!"), 1);
}

// An AIInitial on the same object as the brain. Each script has its own lower actions, so the
// recorded starts show which script a step came from.
class AIInitialTest : public AISystemTest {
 protected:
  AIInitialTest() {
    system->AddScripts({Script("First", {Down::RUN}, "FirstNext"), Script("FirstNext", {Down::KNELL}, "Never"),
                        Script("Second", {Down::SAT, Down::DODGE}, "Never"), Script("Never", {Down::KICK}, "Never")});
    initial = ai->gameObject().AddComponent<AIInitial>();
    initial->AIName = "First";
  }
  // Runs the steps and keeps only the lower action of each start; replays are dropped.
  std::vector<std::string> Starts(int steps) {
    std::vector<std::string> starts;
    for (int i = 0; i < steps; ++i) {
      ai->HandleObjectEvent(0.1f);
      // The prefix "start " takes 6 characters and the side at the end 2, so "start RUN L" with
      // its 11 characters gives 3 from position 6, "RUN".
      for (const std::string& call : ai->TakeCalls())
        if (call.starts_with("start ")) starts.push_back(call.substr(6, call.size() - 8));
    }
    return starts;
  }
  AIInitial* initial = nullptr;
};

// A row takes two steps, one to start and one to replay and end, so seven steps show the starts of
// steps 1, 3, 5 and 7.
TEST_F(AIInitialTest, TheScriptIsQueuedBeforeTheFirstFrameAndItsNameKept) {
  w.Step();
  EXPECT_EQ(initial->m_AIEnemy, ai);
  EXPECT_EQ(ai->AIName, "First");
  EXPECT_EQ(Starts(7), (std::vector<std::string>{"RUN", "KNELL", "KNELL", "KNELL"}));
}

// The building code restarts a pooled enemy with a new name; the follow-up of the
// restarted script is still that of the name the enemy started with.
TEST_F(AIInitialTest, ARefreshRunsTheNewScriptThenTheFollowUpOfTheFirstName) {
  w.Step();
  // This starts RUN, the only row of First, and so already refills the queue with KNELL. Refresh
  // has to drop both the running event and the queued one, or SAT would not come first below.
  Starts(1);
  initial->AIName = "Second";
  initial->Refresh();
  EXPECT_FALSE(ai->HasCurrentEvent());
  EXPECT_EQ(ai->AIName, "First");
  // Two steps for each row: SAT and DODGE from the new name, then KNELL twice, since AIName is
  // still First and its follow-up is FirstNext.
  EXPECT_EQ(Starts(8), (std::vector<std::string>{"SAT", "DODGE", "KNELL", "KNELL"}));
}

// Initial builds the events from the component's own fields and does not read the script table.
// Only the first event takes its type and time from the fields.
TEST_F(AIInitialTest, TheEditorScriptQueuesThreeEventsAndTwoConditions) {
  initial->actionDown = Down::JUMP;
  initial->lastTime = 2.0f;
  initial->type = ObjectEvent::EventType::POSTION;
  initial->lastTime2 = 7.0f;  // not read: the second and third events run on time for 1000 s
  initial->type2 = ObjectEvent::EventType::POSTION;
  initial->actionDown3 = Down::SAT;
  initial->ctype2 = AICondition::CondtionType::TIME;
  initial->clastTime2 = 4.0f;
  initial->Initial();
  auto& queue = ai->Queue(Queue::AIAction);
  ASSERT_EQ(queue.Count(), 3);
  ObjectEvent first = queue.Dequeue();
  EXPECT_EQ(first.actionDown, Down::JUMP);
  EXPECT_EQ(first.type, ObjectEvent::EventType::POSTION);
  EXPECT_FLOAT_EQ(first.lastTime, 2.0f);
  // The second action was not set above, so IDLE is its default.
  for (Down expected : {Down::IDLE, Down::SAT}) {
    ObjectEvent e = queue.Dequeue();
    EXPECT_EQ(e.actionDown, expected);
    EXPECT_EQ(e.type, ObjectEvent::EventType::TIME);
    EXPECT_FLOAT_EQ(e.lastTime, 1000.0f);
  }
  ASSERT_EQ(ai->ConditionQueue.Count(), 2);
  // The type of the first condition was not set either and defaults to DISTANCE; the second
  // carries the TIME and the 4 s given above.
  EXPECT_EQ(ai->ConditionQueue.Dequeue().type, AICondition::CondtionType::DISTANCE);
  EXPECT_FLOAT_EQ(ai->ConditionQueue.Dequeue().lastTime, 4.0f);
}

}  // namespace
}  // namespace enemy_test
