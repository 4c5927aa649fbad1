// The boss timeline: four tracks stepped by frames, each firing at most one step a frame;
// seconds on the move and animation tracks, whole frames on the attack and action tracks,
// move steps only on passes the animation track hands out.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "enemies/boss/EnemyBossUnitHandle.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "tests/enemies/ai/InfantryFixture.h"

namespace {

using Pose = AnimationBossRobot::BossRobotAnimationState;
constexpr double kFrame = 0.125;  // a frame time that sums without rounding

// Steps that write down the frame they fired in.
class TimelineTest : public ::testing::Test {
 protected:
  TimelineTest() : w(engine::testing::TestWorldOptions{.fixedDeltaTime = kFrame}) {
    unit = w.CreateWith<ScriptUnitHandle>("BOSS");
  }
  MonoMoveScript Mark(float delay, std::string name) {
    return MonoMoveScript(delay, [this, name] { fired.emplace_back(name, frame); });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      w.Step();
    }
  }
  std::vector<int> FramesOf(const std::string& name) const {
    std::vector<int> frames;
    for (const auto& [n, f] : fired)
      if (n == name) frames.push_back(f);
    return frames;
  }

  engine::testing::TestWorld w;
  ScriptUnitHandle* unit = nullptr;
  int frame = 0;
  std::vector<std::pair<std::string, int>> fired;
};

TEST_F(TimelineTest, StepsWithoutDelayFireOnSuccessiveFramesOnEveryTrackSideBySide) {
  for (const char* n : {"a1", "a2", "a3"}) unit->animationList.push_back(Mark(0, n));
  for (const char* n : {"k1", "k2"}) unit->attackList.push_back(Mark(0, n));
  unit->actionList.push_back(Mark(0, "x1"));
  engine::LogCapture log;
  Frames(5);
  EXPECT_EQ(FramesOf("a1"), std::vector<int>{1});
  EXPECT_EQ(FramesOf("a2"), std::vector<int>{2});
  EXPECT_EQ(FramesOf("a3"), std::vector<int>{3});
  EXPECT_EQ(FramesOf("k1"), std::vector<int>{1});
  EXPECT_EQ(FramesOf("k2"), std::vector<int>{2});
  EXPECT_EQ(FramesOf("x1"), std::vector<int>{1});
  EXPECT_EQ(log.Count("Action : animationTime0LastTime  0 animationIndex 2"), 1);
}

TEST_F(TimelineTest, FrameTracksCountWholeFramesAndAFractionalDelayHoldsOnlyItsOwnTrack) {
  unit->attackList.push_back(Mark(0, "k1"));
  unit->attackList.push_back(Mark(3, "k2"));
  unit->actionList.push_back(Mark(0.5f, "x1"));
  unit->actionList.push_back(Mark(0, "x2"));
  unit->animationList.push_back(Mark(0, "a1"));
  unit->animationList.push_back(Mark(0.5f, "a2"));  // seconds here: four frames counted
  Frames(40);
  EXPECT_EQ(FramesOf("k1"), std::vector<int>{1});
  EXPECT_EQ(FramesOf("k2"), std::vector<int>{5});
  EXPECT_TRUE(FramesOf("x1").empty());
  EXPECT_TRUE(FramesOf("x2").empty());
  EXPECT_EQ(FramesOf("a2"), std::vector<int>{6});
  EXPECT_EQ(unit->actionIndex, 0);
}

TEST_F(TimelineTest, MoveStepsFireOnlyOnPassesTheAnimationTrackHandsOut) {
  for (const char* n : {"m1", "m2", "m3"}) unit->moveList.push_back(Mark(0, n));
  unit->MovePassPlus2();         // frame 1: two passes, first used on frame 2
  unit->MovePassPlusPlus(1.0f);  // eight frames counted from frame 2: frame 10
  Frames(14);
  EXPECT_EQ(FramesOf("m1"), std::vector<int>{2});
  EXPECT_EQ(FramesOf("m2"), std::vector<int>{3});
  EXPECT_EQ(FramesOf("m3"), std::vector<int>{11});
  EXPECT_EQ(unit->movePass, 0);

  // A move step with a delay counts its time only while a pass is held.
  unit->moveList.push_back(Mark(0.25f, "m4"));
  Frames(10);
  EXPECT_TRUE(FramesOf("m4").empty());
  unit->MovePassPlusPlus();
  Frames(5);
  EXPECT_EQ(FramesOf("m4"), std::vector<int>{28});  // grant on 25, two frames counted, fires on 28
}

TEST_F(TimelineTest, StartScriptReplaysTheListsWhileClearingAloneKeepsTheIndexes) {
  for (int i = 0; i < 5; ++i) unit->animationList.push_back(Mark(0, "old"));
  Frames(6);
  ASSERT_EQ(FramesOf("old").size(), 5u);

  unit->ClearScript();
  for (int i = 0; i < 3; ++i) unit->animationList.push_back(Mark(0, "new"));
  Frames(5);
  EXPECT_TRUE(FramesOf("new").empty()) << "the index stayed at 5, past the three new steps";

  unit->StartScript();
  Frames(5);
  EXPECT_EQ(FramesOf("new"), (std::vector<int>{12, 13, 14}));
  unit->StartScript();
  Frames(5);
  EXPECT_EQ(FramesOf("new").size(), 6u);
}

// Writes down what the boss and its body hear: sounds on the root, clip events on the body.
class BossEar : public engine::Component {
 public:
  void PlayAudio(std::string name) { heard.push_back("play " + name); }
  void StopAudio(std::string name) { heard.push_back("stop " + name); }
  void LaunchMissile() { launches.push_back(engine::Time::time()); }
  std::vector<std::string> heard;
  std::vector<float> launches;
  static void Reflect(engine::TypeInfo<BossEar>& t) {
    t.Message("PlayAudio", &BossEar::PlayAudio)
        .Message("StopAudio", &BossEar::StopAudio)
        .Message("LaunchMissile", &BossEar::LaunchMissile);
  }
};

class BossTimelineTest : public enemy_test::InfantryTest {
 protected:
  static engine::testing::TestWorldOptions SlowFrames() {
    auto o = enemy_test::Options();
    o.fixedDeltaTime = kFrame;
    return o;
  }
  BossTimelineTest() : InfantryTest(SlowFrames()) {
    engine::Registry::Instance().Register<BossEar>("BossEar");
    EXPECT_TRUE(LoadScene("BossStage.scene.json"));
    w.Step();
    boss = On<EnemyBossUnitHandle>("BOSS");
    // The brain draws none of its own attacks: only the steps given here play.
    boss->RandomNumbers.clear();
    boss->ClearScript();
    boss->StartScript();
    body = On<AnimationBossRobot>("BossBody");
    rootEar = Any("BOSS")->AddComponent<BossEar>();
    bodyEar = Any("BossBody")->AddComponent<BossEar>();
  }
  // The frames (counted from now) on which the body's pose changed, with the new pose.
  std::vector<std::pair<int, Pose>> PosesOver(int frames) {
    std::vector<std::pair<int, Pose>> changes;
    Pose last = body->BossState();
    for (int f = 1; f <= frames; ++f) {
      w.Step();
      if (body->BossState() != last) changes.emplace_back(f, last = body->BossState());
      if (f == 1) missileStart = engine::Time::time() - static_cast<float>(kFrame);
    }
    return changes;
  }

  EnemyBossUnitHandle* boss = nullptr;
  AnimationBossRobot* body = nullptr;
  BossEar* rootEar = nullptr;
  BossEar* bodyEar = nullptr;
  float missileStart = 0.0f;
};

TEST_F(BossTimelineTest, TwoAttacksPlayTheirPosesAtTheClipsTimesAndEachEventFiresOnce) {
  ASSERT_TRUE(boss && body);
  // The body's clips: Attack01 1.3 s with four launches, Get_up 1.0 s, Get_down 0.8 s.
  ASSERT_FLOAT_EQ(boss->GetAttackMissileTime(), 1.3f);
  ASSERT_FLOAT_EQ(boss->GetStandUpTime(), 1.0f);
  boss->AttackBossMissile();
  boss->BossStandFire(2.0f);
  const std::vector<std::pair<int, Pose>> expected{
      {1, Pose::MISSILE},      // at once
      {13, Pose::IDLE},        // 1.3 s counted over eleven frames
      {14, Pose::GET_UP},      // the next attack's first step, on the next frame
      {23, Pose::STAND_FIRE},  // once the rise's 1.0 s is counted
      {40, Pose::GET_DOWN},    // 2 s later
      {48, Pose::IDLE}};       // the sit-down's 0.8 s
  EXPECT_EQ(PosesOver(60), expected);

  EXPECT_EQ(rootEar->heard, (std::vector<std::string>{"play Boss_shake", "stop Boss_shake"}));
  const std::vector<float> launchTimes{0.45f, 0.65f, 0.85f, 1.05f};
  ASSERT_EQ(bodyEar->launches.size(), launchTimes.size());
  for (size_t i = 0; i < launchTimes.size(); ++i)
    EXPECT_NEAR(bodyEar->launches[i] - missileStart, launchTimes[i], kFrame) << i;
  EXPECT_FALSE(body->animation()->IsPlaying("Get_down"));
  EXPECT_TRUE(body->animation()->IsPlaying("Idle"));
}

}  // namespace
