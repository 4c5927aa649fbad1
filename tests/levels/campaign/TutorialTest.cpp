// The tutorial on its real scene "Tuition": the player walks into each arena, shows the asked
// skill, and the step reveals the controls it taught, opens the arena and hands over to the
// next; the end of the course passes the tutorial level, after which the map offers missions.
// The run HUD's play state that turns touches into the soldier's requests is the run UI's;
// the tests write those requests on the controller, as that state does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "engine/scene/ActiveTree.h"
#include "levels/campaign/GameLevelCreator.h"
#include "levels/campaign/TuitionContral.h"
#include "levels/dash/ui/UILevel.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/skills/AttackBuf.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using State = ContralBase::STATE_CONTRAL;
using Orient = ContralBase::ORIENT;

class Tutorial : public screens_test::ScreenTest {
 protected:
  Tutorial() {
    // The map's choice: the campaign's first level.
    DataCenter::State().SetLevelInfo(GameLevelCreator::CreateLevel()[0]);
    EXPECT_TRUE(Load("Tuition"));
    w.Step();
  }
  ~Tutorial() override {
    GameMain::CurrentPlayer = nullptr;
    GameMain::cameraContral = nullptr;
  }

  engine::GameObject& Player() const { return *GameMain::CurrentPlayer; }
  PlayerContral& Body() const { return *Player().GetComponent<PlayerContral>(); }
  float X() const { return Player().transform().position().x; }
  TuitionContral& Tuition() const { return *engine::GameObject::Find("Tuition")->GetComponent<TuitionContral>(); }
  // A step's arena, found through the tutorial (inactive objects are not found by name).
  engine::GameObject& ArenaObject(const char* name) const {
    for (const auto& step : Tuition().pauseEvents)
      if (step.playerPause && step.playerPause->gameObject().name() == name) return step.playerPause->gameObject();
    ADD_FAILURE() << name << " is no step's arena";
    return *engine::GameObject::Find("Tuition");
  }
  bool Arena(const char* name) const { return ArenaObject(name).activeSelf(); }
  bool Shown(const std::string& control) const { return UI("VUIControl/" + control)->activeInHierarchy(); }

  // Runs right (the auto-run of the play state) until the player is past `x`; false after
  // `seconds`.
  bool RunTo(float x, float seconds = 20.0f) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && X() < x; ++frame) {
      Body().SetStateContral(State::RUN);
      Body().SetPlayerOrient(Orient::RIGHT);
      w.Step();
    }
    Body().SetStateContral(State::IDLE);
    w.Step();
    return X() >= x;
  }
  // Keeps asking for `state` (a held control) until `done`, at most `seconds`.
  template <class Done>
  bool Hold(State state, Done done, float seconds = 5.0f) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      if (done()) return true;
      Body().SetStateContral(state);
      w.Step();
    }
    return done();
  }
  // Lets the tutorial look at the live step for a while.
  void Wait(float seconds) { w.StepSeconds(seconds); }
};

TEST_F(Tutorial, StartsWithAnUnkillablePlayerAPracticeSkillAndOnlyTheControlsOfTheFirstLesson) {
  const auto& hp = *Player().GetComponent<PlayerProperty>();
  EXPECT_EQ(hp.MaxHP, 100000);
  EXPECT_EQ(hp.CurrentHP, 100000);
  const auto* practice = Player().GetComponent<AttackBuf>();
  ASSERT_NE(practice, nullptr);
  EXPECT_EQ(practice->nums, 10);
  EXPECT_EQ(practice->LastTime, 4.0f);
  EXPECT_EQ(practice->CordDownTime, 4.0f);
  for (const char* c : {"JoystickA", "Jump", "Tips/Jump"}) EXPECT_TRUE(Shown(c)) << c;
  for (const char* c : {"JoystickB", "Dodge", "Reload", "Skill", "WeaponsChange", "Items", "Tips/Fire"})
    EXPECT_FALSE(Shown(c)) << c;
  for (const char* arena : {"JumpArena", "FireArena", "DodgeArena", "ReloadArena", "SkillArena"})
    EXPECT_FALSE(Arena(arena)) << arena;
}

TEST_F(Tutorial, EachLessonCompletesInOrderAndTheEndPassesTheTutorial) {
  // Lesson 1: a held jump. Walking in closes the arena; its wall keeps the player in.
  ASSERT_TRUE(RunTo(12.5f)) << X();
  ASSERT_TRUE(Arena("JumpArena"));
  EXPECT_TRUE(GameMain::cameraContral->Islimited);
  Wait(1.0f);
  EXPECT_FALSE(RunTo(27.0f, 1.5f)) << "the arena's right wall holds";
  EXPECT_TRUE(Arena("JumpArena"));
  // The hold timer falls by whole frames: it passes 0 without being 0.
  std::vector<float> timers;
  ASSERT_TRUE(Hold(State::JUMP, [&] {
    timers.push_back(Body().jumpTime);
    return !Arena("JumpArena");
  }));
  EXPECT_EQ(std::count(timers.begin(), timers.end(), 0.0f), 0);
  for (const char* c : {"JoystickB", "Tips/Fire"}) EXPECT_TRUE(Shown(c)) << c;
  EXPECT_FALSE(GameMain::cameraContral->Islimited);

  // Lesson 2: both scouts beaten. Dead soldiers stay in the scene, switched off.
  ASSERT_TRUE(RunTo(34.5f)) << X();
  ASSERT_TRUE(Arena("FireArena"));
  EXPECT_FALSE(Shown("Tips/Jump"));
  // The fire stick held: it asks for fire to the right every frame (a reload takes over).
  ASSERT_TRUE(Hold(
      State::IDLE,
      [&] {
        Body().SetFireOrient(Orient::FIRE_RIGHT);
        return !Arena("FireArena");
      },
      20.0f));
  Body().SetFireOrient(Orient::MIDDLE);
  for (const auto& scout : Tuition().pauseEvents[1].enemys) {
    ASSERT_TRUE(scout) << "still in the scene";
    EXPECT_TRUE(scout->GetComponent<PropertyBase>()->IsDead()) << scout->name();
  }
  for (const char* c : {"Dodge", "Tips/Dodge"}) EXPECT_TRUE(Shown(c)) << c;

  // Lesson 3: a dodge roll.
  ASSERT_TRUE(RunTo(60.5f)) << X();
  ASSERT_TRUE(Arena("DodgeArena"));
  Wait(0.6f);
  ASSERT_TRUE(Hold(State::DODGE, [&] { return !Arena("DodgeArena"); }));
  for (const char* c : {"Reload", "Tips/Reload"}) EXPECT_TRUE(Shown(c)) << c;

  // Lesson 4: a reload. The button asks the gun and sets the fire orientation, which the
  // controller takes back in its next step; the gun reloads for half a second.
  ASSERT_TRUE(RunTo(82.5f)) << X();
  ASSERT_TRUE(Arena("ReloadArena"));
  Wait(0.5f);
  EXPECT_TRUE(Arena("ReloadArena")) << "nothing shown, nothing passed";
  ASSERT_LT(Body().bulletEmitter->currentAmmo, Body().bulletEmitter->maxAmmo);
  Body().bulletEmitter->reload();
  Body().SetFireOrient(Orient::RELOAD);
  ASSERT_TRUE(Hold(
      State::IDLE, [&] { return !Arena("ReloadArena"); }, 1.0f));
  for (const char* c : {"Skill", "Tips/Skill"}) EXPECT_TRUE(Shown(c)) << c;

  // Lesson 5: the practice skill, used the moment the arena closes: the lesson still runs
  // its half second first.
  ASSERT_TRUE(Hold(
      State::RUN,
      [&] {
        Body().SetPlayerOrient(Orient::RIGHT);
        return Arena("SkillArena");
      },
      10.0f));
  Body().SetStateContral(State::IDLE);
  ASSERT_TRUE(Player().GetComponent<AttackBuf>()->Active());
  int skillFrames = 0;
  while (Arena("SkillArena") && skillFrames < 120) {
    w.Step();
    ++skillFrames;
  }
  EXPECT_GE(skillFrames, 30);
  EXPECT_LE(skillFrames, 33);
  for (const char* c : {"WeaponsChange", "Items", "Tips/Go"}) EXPECT_TRUE(Shown(c)) << c;
  EXPECT_EQ(Tuition().index, 5);

  // The flag: touching it passes the tutorial level; the end board opens 3 s later.
  ASSERT_TRUE(Hold(
      State::RUN,
      [&] {
        Body().SetPlayerOrient(Orient::RIGHT);
        return DataCenter::State().GetLevelInfo()->pass;
      },
      10.0f));
  // Whole frames: once the board shows, game time all but stops.
  int frames = 0;
  while (UI("VUIControl/EndBroad")->transform().localPosition().y != 0.0f && frames < 400) {
    w.Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 180, 2);
  engine::Time::SetTimeScale(1.0f);

  // The next visit of the map draws the four missions.
  const auto levels = GameLevelCreator::CreateLevel();
  ASSERT_EQ(levels.size(), 4u);
  for (const auto& l : levels) EXPECT_NE(l->mode, LevelMode::Course);
}

TEST_F(Tutorial, ALaterLessonWaitsForTheEarlierOnes) {
  // The scouts' arena closes first (say the player was carried there) and the scouts die:
  // the first lesson is still the live one, so nothing moves on.
  engine::SetActiveRecursively(ArenaObject("FireArena"), true);
  for (const auto& scout : Tuition().pauseEvents[1].enemys) scout->GetComponent<PropertyBase>()->LostHp(100000);
  Wait(2.0f);
  EXPECT_TRUE(Arena("FireArena"));
  EXPECT_EQ(Tuition().index, 0);
  EXPECT_FALSE(Shown("Dodge"));
}

}  // namespace
