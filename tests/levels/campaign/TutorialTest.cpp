// The tutorial on its real scene "Tuition", played by touches on the HUD's own controls: the
// move stick walks the campaign's soldier into each arena, and the lesson's control ("Jump"
// held, the fire stick, "Dodge", "Reload", the skill button) completes it; each lesson then
// reveals the controls it taught, opens the arena and hands over to the next. The end of the
// course passes the tutorial level, after which the map offers the missions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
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

// The fingers of a player holding the device in both hands, plus one for the buttons.
constexpr int kMoveFinger = 1;
constexpr int kFireFinger = 2;
constexpr int kButtonFinger = 3;
// A frame of a slow device: the walk is long, and half the frames keep it quick.
constexpr float kFrame = 1.0f / 30.0f;

engine::testing::TestWorldOptions SlowDevice() {
  engine::testing::TestWorldOptions o = screens_test::DesktopWindow();
  o.fixedDeltaTime = kFrame;
  return o;
}

class Tutorial : public screens_test::ScreenTest {
 protected:
  Tutorial() : ScreenTest(SlowDevice()) {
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

  // ---- the player's fingers on the HUD ----
  // A finger put on a shown control and left there.
  void Press(const std::string& control, int finger) {
    ASSERT_TRUE(Shown(control)) << control << " is not shown";
    fingers_[finger] = ScreenPointOf("VUIControl/" + control);
    w.input().PointerDown(finger, fingers_[finger]);
  }
  // A finger put on a stick and pushed `uiUnits` off its centre, then held there.
  void Push(const std::string& stick, glm::vec2 uiUnits, int finger) {
    Press(stick, finger);
    w.Step();
    const glm::vec3 centre = UI("VUIControl/" + stick)->transform().position();
    fingers_[finger] = ScreenPoint(centre + glm::vec3(uiUnits, 0.0f));
    w.input().PointerMove(finger, fingers_[finger]);
  }
  void Lift(int finger) { w.input().PointerUp(finger, fingers_[finger]); }
  void Tap(const std::string& control) {
    Press(control, kButtonFinger);
    w.Step();
    Lift(kButtonFinger);
    w.Step();
  }
  // Frames until `done`, at most `seconds`; -1 when it never came.
  int FramesUntil(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(seconds / kFrame);
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return frame;
      w.Step();
    }
    return done() ? frames : -1;
  }
  // The move stick held to the right until the arena closes behind the player, then let go.
  void WalkInto(const char* arena) {
    Push("JoystickA", {40.0f, 0.0f}, kMoveFinger);
    EXPECT_GE(FramesUntil([&] { return Arena(arena); }, 20.0f), 0) << arena << " never closed; x " << X();
    closedAt_ = w->time().frameCount;
    Lift(kMoveFinger);
    w.Step();
  }

  std::map<int, glm::vec2> fingers_;  // where each finger is down
  int closedAt_ = 0;                  // the frame the last arena closed in
};

TEST_F(Tutorial, PlayedByTouchesEachLessonCompletesInOrderAndTheFlagPassesTheTutorial) {
  // The campaign's soldier of the chosen character, all but unkillable, with a practice skill;
  // only the first lesson's controls are shown.
  ASSERT_NE(GameMain::CurrentPlayer, nullptr);
  EXPECT_EQ(Player().name(), "Falcon") << "the chosen character";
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
  w.StepSeconds(0.5f);  // the fade-in

  // Lesson 1: a held jump. Walking in closes the arena; its wall keeps the player in.
  WalkInto("JumpArena");
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(GameMain::cameraContral->Islimited);
  Push("JoystickA", {40.0f, 0.0f}, kMoveFinger);
  w.StepSeconds(1.5f);
  Lift(kMoveFinger);
  EXPECT_TRUE(Arena("JumpArena")) << "running alone teaches nothing";
  EXPECT_LT(X(), 26.5f) << "the arena's right wall holds";
  // "Jump" held: the soldier takes off and keeps rising while the hold time lasts. That time
  // falls by whole frames and passes 0 without ever being 0.
  std::vector<float> timers;
  Press("Jump", kButtonFinger);
  EXPECT_GE(FramesUntil(
                [&] {
                  timers.push_back(Body().jumpTime);
                  return !Arena("JumpArena");
                },
                3.0f),
            0);
  Lift(kButtonFinger);
  EXPECT_EQ(std::count(timers.begin(), timers.end(), 0.0f), 0);
  EXPECT_TRUE(std::count(timers.begin(), timers.end(), Body().MaxJumpTime) < static_cast<long>(timers.size()));
  for (const char* c : {"JoystickB", "Tips/Fire"}) EXPECT_TRUE(Shown(c)) << c;
  EXPECT_FALSE(GameMain::cameraContral->Islimited);

  // Lesson 2: both scouts shot with the fire stick. Dead soldiers stay in the scene.
  WalkInto("FireArena");
  ASSERT_FALSE(HasFailure());
  EXPECT_FALSE(Shown("Tips/Jump"));
  Push("JoystickB", {40.0f, 0.0f}, kFireFinger);
  EXPECT_GE(FramesUntil([&] { return !Arena("FireArena"); }, 25.0f), 0) << "the lesson never ended";
  Lift(kFireFinger);
  w.Step();
  for (const auto& scout : Tuition().pauseEvents[1].enemys) {
    ASSERT_TRUE(scout) << "still in the scene";
    EXPECT_TRUE(scout->GetComponent<PropertyBase>()->IsDead()) << scout->name();
  }
  for (const char* c : {"Dodge", "Tips/Dodge"}) EXPECT_TRUE(Shown(c)) << c;

  // Lesson 3: a dodge roll.
  WalkInto("DodgeArena");
  ASSERT_FALSE(HasFailure());
  w.StepSeconds(0.6f);
  Tap("Dodge");
  EXPECT_GE(FramesUntil([&] { return !Arena("DodgeArena"); }, 2.0f), 0);
  for (const char* c : {"Reload", "Tips/Reload"}) EXPECT_TRUE(Shown(c)) << c;

  // Lesson 4: a reload of the magazine the scouts emptied part of.
  WalkInto("ReloadArena");
  ASSERT_FALSE(HasFailure());
  w.StepSeconds(0.5f);
  EXPECT_TRUE(Arena("ReloadArena")) << "nothing shown, nothing passed";
  ASSERT_LT(Body().bulletEmitter->currentAmmo, Body().bulletEmitter->maxAmmo);
  Tap("Reload");
  EXPECT_GE(FramesUntil([&] { return !Arena("ReloadArena"); }, 1.0f), 0);
  for (const char* c : {"Skill", "Tips/Skill"}) EXPECT_TRUE(Shown(c)) << c;

  // Lesson 5: the practice skill, used the moment the arena closes: the lesson still runs
  // its half second first.
  WalkInto("SkillArena");
  ASSERT_FALSE(HasFailure());
  Tap("Skill");
  ASSERT_TRUE(Player().GetComponent<AttackBuf>()->isActive);
  EXPECT_EQ(Player().GetComponent<AttackBuf>()->nums, 9);
  ASSERT_GE(FramesUntil([&] { return !Arena("SkillArena"); }, 2.0f), 0);
  const float skillLesson = static_cast<float>(w->time().frameCount - closedAt_) * kFrame;
  EXPECT_GE(skillLesson, 0.5f);
  EXPECT_LE(skillLesson, 0.5f + 3 * kFrame);
  for (const char* c : {"WeaponsChange", "Items", "Tips/Go"}) EXPECT_TRUE(Shown(c)) << c;
  EXPECT_EQ(Tuition().index, 5);

  // The flag: touching it passes the tutorial level; the end board opens 3 s later.
  Push("JoystickA", {40.0f, 0.0f}, kMoveFinger);
  EXPECT_GE(FramesUntil([&] { return DataCenter::State().GetLevelInfo()->pass; }, 10.0f), 0) << X();
  Lift(kMoveFinger);
  // Whole frames: once the board shows, game time all but stops.
  const int frames =
      FramesUntil([&] { return UI("VUIControl/EndBroad")->transform().localPosition().y == 0.0f; }, 7.0f);
  EXPECT_NEAR(frames * kFrame, 3.0f, 2 * kFrame);

  // The next visit of the map draws the four missions.
  const auto levels = GameLevelCreator::CreateLevel();
  ASSERT_EQ(levels.size(), 4u);
  for (const auto& l : levels) EXPECT_NE(l->mode, LevelMode::Course);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(Tutorial, ALaterLessonWaitsForTheEarlierOnes) {
  // The scouts' arena closes first (say the player was carried there) and the scouts die:
  // the first lesson is still the live one, so nothing moves on.
  engine::SetActiveRecursively(ArenaObject("FireArena"), true);
  for (const auto& scout : Tuition().pauseEvents[1].enemys) scout->GetComponent<PropertyBase>()->LostHp(100000);
  w.StepSeconds(2.0f);
  EXPECT_TRUE(Arena("FireArena"));
  EXPECT_EQ(Tuition().index, 0);
  EXPECT_FALSE(Shown("Dodge"));
}

}  // namespace
