// The robot boss's brain over a scripted fight on the fight stage: the draw from its ten
// attacks and the idle pause after each, every attack's shots at their times, the walks
// between stage positions and the facing, and the death that ends the attacks and the level.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "audio/AudioEventHolder.h"
#include "audio/IVAudioEvent.h"
#include "data/DataCenter.h"
#include "engine/audio/AudioListener.h"
#include "levels/mission/JumpToLoading.h"
#include "tests/enemies/boss/BossFightFixture.h"

namespace {

using boss_test::BossFightTest;
using boss_test::Pose;
constexpr float kFrame = 1.0f / 60.0f;

class BossBrainTest : public BossFightTest {
 protected:
  // The set an attack value makes current, and whether its shots home in.
  struct Expected {
    bool missileSet;
    const std::optional<BossData::MissileType>* missiles;
    const std::optional<BossData::LaserBall>* balls;
    bool traced;
  };
  Expected For(int value) {
    BossData& d = *On<BossData>("BOSS");
    const std::map<int, Expected> table{{1, {true, &d.B_1, nullptr, false}},   {2, {true, &d.B_2, nullptr, true}},
                                        {15, {true, &d.B_15, nullptr, false}}, {3, {false, nullptr, &d.B_3, false}},
                                        {4, {false, nullptr, &d.B_4, true}},   {6, {false, nullptr, &d.B_6, false}},
                                        {16, {false, nullptr, &d.B_16, true}}, {7, {true, &d.B_7, nullptr, false}},
                                        {8, {true, &d.B_8, nullptr, false}},   {9, {false, nullptr, &d.B_9, false}}};
    return table.at(value);
  }
  // Drops what the brain is doing and has it draw `value` next.
  void Next(int value) {
    brain->ClearScript();
    brain->StartScript();
    brain->RandomNumbers = {value};
  }
  // The shots alive now, by instance id.
  std::map<uint64_t, engine::GameObject*> Shots() {
    std::map<uint64_t, engine::GameObject*> shots;
    for (auto& go : w->objects())
      if (go->alive() && (go->GetComponent<TracePlayer>() || go->GetComponent<AIMissle>()))
        shots[go->GetInstanceID()] = go.get();
    return shots;
  }
  void ClearShots() {
    for (auto& [id, go] : Shots()) engine::Destroy(go);
    w.Step();
  }
};

TEST_F(BossBrainTest, TheBrainDrawsFromItsTenAttacksAndDrawsAgainInTheFrameTheLastIdleStepFires) {
  engine::Random::InitState(2024);
  Stage();
  EXPECT_EQ(brain->RandomNumbers, (std::vector<int>{1, 2, 15, 3, 4, 6, 16, 7, 8, 9}));
  ASSERT_FALSE(brain->animationList.empty()) << "the first frame already builds an attack";
  BossData& data = *On<BossData>("BOSS");
  int builds = 0;
  std::vector<int> drawn;
  for (int frame = 0; frame < 60 * 20 && builds < 2; ++frame) {
    const int value = brain->RandomNumbers[static_cast<size_t>(brain->RandomIndexTemp)];
    if (brain->animationIndex == 0) {
      // Just built: the set of the attack is current and its idle pause is the set's.
      drawn.push_back(value);
      const Expected e = For(value);
      ASSERT_TRUE(e.missileSet ? e.missiles->has_value() : e.balls->has_value()) << value;
      const float idle = e.missileSet ? data.missileType.IdleTime : data.laserBall.IdleTime;
      if (e.missileSet)
        EXPECT_EQ(data.missileType, **e.missiles) << value;
      else
        EXPECT_EQ(data.laserBall, **e.balls) << value;
      EXPECT_EQ(weapons->traced, e.traced) << value;
      EXPECT_FLOAT_EQ(brain->animationList.back().LastTime(), idle) << value << ": idles the set's time";
    }
    const bool lastStepPending = brain->animationIndex + 1 == static_cast<int>(brain->animationList.size());
    w.Step();
    if (brain->animationIndex == 0) {
      ++builds;
      EXPECT_TRUE(lastStepPending) << "drawn in the frame the last step fired";
    }
  }
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_EQ(boss->CurrentHP, boss->MaxHP) << "its own shots leave the boss unharmed";
}

// Every attack of the table through the brain's own draw: how many shots, of which kind,
// how long after the attack was built.
TEST_F(BossBrainTest, EachAttackFiresItsShotsAtTheirTimes) {
  Stage();
  struct Case {
    int value;
    std::vector<float> times;  // seconds after the build
    bool cannon;               // cannon missiles (else laser balls or missiles from the head)
  };
  const float clip = 1.0f / 60.0f;  // the clip starts one frame after the build
  const std::vector<Case> cases{{15, {0.45f + clip, 0.65f + clip, 0.85f + clip, 1.05f + clip}, true},
                                {2, {0.45f + clip, 0.65f + clip, 0.85f + clip, 1.05f + clip}, true},
                                {3, {1.03f, 1.03f, 1.03f}, false},
                                {6, {0.83f}, false},
                                {7, {1.03f}, false},
                                {8, {1.03f}, false},          // the set's Number is 1
                                {9, {1.05f, 3.55f}, false}};  // Number 2: 5 / 2 s apart
  for (const Case& c : cases) {
    Next(c.value);
    w.Step();  // drawn and built
    ASSERT_EQ(brain->RandomIndexTemp, 0);
    std::map<uint64_t, float> born;
    for (auto& [id, go] : Shots()) born[id] = -1.0f;  // anything left over
    float t = 0.0f;
    std::vector<float> times;
    while (t < c.times.back() + 0.3f) {
      w.Step();
      t += kFrame;
      for (auto& [id, go] : Shots())
        if (born.emplace(id, t).second) {
          times.push_back(t);
          EXPECT_EQ(go->GetComponent<AIMissle>() != nullptr, c.cannon) << c.value;
        }
    }
    ASSERT_EQ(times.size(), c.times.size()) << c.value;
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.times[i], 0.04f) << c.value << " shot " << i;
    ClearShots();
  }
}

TEST_F(BossBrainTest, TheFanAttackHoldsItsMissilesAndSetsThemDownAtTheEndOfTheClip) {
  Stage();
  Next(1);
  w.Step();
  const int number = On<BossData>("BOSS")->missileType.Number;
  ASSERT_TRUE(collector->Open);
  w.StepSeconds(1.28f);
  EXPECT_EQ(collector->missileList.size(), 4u) << "all four are held before the launch";
  w.StepSeconds(0.07f);
  EXPECT_TRUE(collector->missileList.empty());
  int standing = 0;
  for (AIMissle* m : All<AIMissle>()) standing += m->gameObject().activeSelf();
  EXPECT_EQ(standing, number);
}

TEST_F(BossBrainTest, KillingTheBossDropsItsAttackCollapsesItAndEndsTheLevelOnce) {
  Stage();
  Next(9);  // the volley: a ball now, the next 2.5 s later, with the rumble of the stance
  w.StepSeconds(1.5f);
  ASSERT_EQ(All<TracePlayer>().size(), 1u);
  engine::GameObject* listener = engine::FindObjectOfType<engine::AudioListener>()
                                     ? &engine::FindObjectOfType<engine::AudioListener>()->gameObject()
                                     : nullptr;
  auto Rumbling = [&] {
    engine::GameObject* rumble = listener ? AudioEventHolder::Find(*listener, "Boss_shake") : nullptr;
    auto* event = rumble ? rumble->GetComponent<IVAudioEvent>() : nullptr;
    return event && event->isPlaying();
  };
  ASSERT_TRUE(Rumbling()) << "the stance rumbles";

  engine::LogCapture log;
  DataCenter::State().GetLevelInfo()->pass = false;
  auto* end = engine::FindObjectOfType<JumpToLoading>();
  boss->CurrentHP = 0;
  w.Step(2);
  EXPECT_EQ(On<AnimationBossRobot>("BossBody")->BossState(), Pose::PARALYSIS_DOWN) << "collapses on the next frame";
  EXPECT_TRUE(DataCenter::State().GetLevelInfo()->pass);
  EXPECT_TRUE(end->isActive);
  EXPECT_FLOAT_EQ(end->LastTime, 5.0f);
  EXPECT_FALSE(Rumbling()) << "the stance's rumble ends with it";

  end->isActive = false;
  w.StepSeconds(3.0f);
  EXPECT_EQ(All<TracePlayer>().size(), 0u) << "the second ball never comes";
  EXPECT_FALSE(end->isActive) << "the trigger is started once";
  EXPECT_EQ(log.Count("JumpToLoading"), 1);
  EXPECT_EQ(On<AnimationBossRobot>("BossBody")->BossState(), Pose::PARALYSIS_MIDDLE) << "and stays down";
}

TEST_F(BossBrainTest, TheBossWalksToItsStagePositionsForwardOrBackwardByItsFacing) {
  Stage();
  Next(10);  // no attack: the brain only plays what it is given
  w.Step();
  engine::GameObject& root = *Any("BOSS");
  auto* body = On<AnimationBossRobot>("BossBody");
  struct Case {
    EnemyBossUnitHandle::BossPosition to;
    float x;
    Pose walk;
  };
  for (const Case& c : {Case{EnemyBossUnitHandle::BossPosition::Left, 2.0f, Pose::WALK_FORWARD},
                        Case{EnemyBossUnitHandle::BossPosition::Middle, 6.0f, Pose::WALK_BACKWARD}}) {
    brain->SetDirPosition(c.to);
    brain->MoveTo();
    w.StepSeconds(0.5f);
    EXPECT_EQ(body->BossState(), c.walk) << c.x;
    w.StepSeconds(1.2f);
    EXPECT_EQ(body->BossState(), Pose::IDLE) << c.x;
    EXPECT_NEAR(root.transform().position().x, c.x, 0.15f);
    EXPECT_NEAR(On<engine::Rigidbody>("BOSS")->velocity().x, 0.0f, 1e-4f) << "stopped";
  }
  // A jump's flight time from the take-off speed and the gravity.
  weapons->Velocity.y = 10.0f;
  brain->JumpTo();
  EXPECT_NEAR(brain->tTemp, 1.12207f, 1e-4f);
}

TEST_F(BossBrainTest, TurningTheBossTurnsItsBodyAndItsLaserAndStoresTheSide) {
  Stage(false);
  engine::Transform& body = weapons->transform();
  brain->SetCurrentOrient(EnemyBossUnitHandle::Orient::Right);
  EXPECT_EQ(brain->CurrentOrient(), EnemyBossUnitHandle::Orient::Right);
  EXPECT_GT(body.forward().x, 0.8f) << "looks to the right";
  EXPECT_EQ(weapons->Laser->orientInt, -1);
  brain->SetOrient(EnemyBossUnitHandle::Orient::Left);
  EXPECT_LT(body.forward().x, -0.8f);
  EXPECT_EQ(weapons->Laser->orientInt, 1);
  EXPECT_EQ(brain->CurrentOrient(), EnemyBossUnitHandle::Orient::Right) << "turning alone stores nothing";
}

}  // namespace
