// The run UI's part in ending a level: the end board's buttons reach the UI's state through
// the cover that shields the HUD, the board's slowed time and its way out, the banner that
// lets go of the sticks and closes input; and the state machine's switch order.
#include <gtest/gtest.h>

#include "tests/screens/hud/HudFixture.h"

namespace hud_test {
namespace {

using Event = std::pair<std::string, int32_t>;
using Events = std::vector<Event>;

class RunUI : public HudTest {
 protected:
  // Ends the level through its trigger with the wait cut to 0.05 s, three frames at 1/60 s, so the
  // board has to be up in fewer than ten steps. A failed ASSERT leaves only this helper, and the
  // calling test runs on.
  void EndTheLevel() {
    LevelEnd()->LastTime = 0.05f;
    LevelEnd()->isActive = true;
    ASSERT_LT(StepUntilBoard(10), 10);
  }
};

TEST_F(RunUI, EndBoardButtonsReachTheStateWhileTheHudIsCovered) {
  LoadRun();
  Start();
  EndTheLevel();
  // Drops what starting and ending the level recorded, so the exact comparisons below see one
  // click each.
  state.events.clear();
  Click("VUIControl/Skill");
  EXPECT_TRUE(state.events.empty()) << "the cover swallows touches on the HUD";
  Click("VUIControl/EndBroad/PlayAgain");
  EXPECT_EQ(state.events, (Events{{"PlayAgain", 1}, {"PlayAgain", 2}, {"PlayAgain", 3}}));
  state.events.clear();
  Click("VUIControl/EndBroad/Menu");
  EXPECT_EQ(state.events, (Events{{"Menu", 1}, {"Menu", 2}, {"Menu", 3}}));
}

TEST_F(RunUI, BoardSlowsTheGameUntilItIsHidden) {
  LoadRun();
  Start();
  EndTheLevel();
  // Read before hiding: the board is moved away to y 10000 but must keep its depth.
  const float z = UI("VUIControl/EndBroad")->transform().localPosition().z;
  w.Step();
  // The delta is scaled per frame, so a step has to pass after the board shows, and again after it
  // hides, before the new scale can be read.
  EXPECT_NEAR(engine::Time::deltaTime(), 1.0f / 60.0f * UILevel::kEndBoardTimeScale, 1e-9f);
  EXPECT_GT(state.updates, 0);

  Level()->HideEndBroad();
  w.Step();
  EXPECT_NEAR(engine::Time::deltaTime(), 1.0f / 60.0f, 1e-6f);
  EXPECT_EQ(UI("VUIControl/EndBroad")->transform().localPosition(), glm::vec3(0.0f, 10000.0f, z));
}

TEST_F(RunUI, BannerLetsGoOfTheSticksAndClosesInput) {
  LoadRun();
  Start();
  // The finger stays down until after the banner, so the 3 recorded below comes from the banner
  // and not from a lifted touch.
  const glm::vec2 stick = ScreenPointOf("VUIControl/JoystickB");
  w.input().PointerDown(1, stick);
  w.Step();
  ASSERT_FALSE(state.events.empty());
  EXPECT_EQ(state.events.front(), (Event{"JoystickB", 1}));

  state.events.clear();
  DataCenter::State().GetLevelInfo()->pass = true;
  LevelEnd()->isActive = true;
  w.Step();
  EXPECT_TRUE(Active("VUIControl/MISSION-COMPLETE"));
  EXPECT_TRUE(Level()->InputClose);
  EXPECT_EQ(state.events, (Events{{"JoystickB", 3}})) << "the held stick was released";

  const int updates = state.updates;
  w.input().PointerUp(1, stick);
  w.Step();
  Click("VUIControl/Skill");
  // Still the single release from before: lifting the finger late must not report a second 3.
  EXPECT_EQ(state.events.size(), 1u) << "closed input reaches no control";
  EXPECT_GT(state.updates, updates) << "the state still runs";
}

// Notes its enters and exits in a shared list.
class NamedState : public UILevelFSM::State {
 public:
  NamedState(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void OnEnter() override { log_.push_back("enter " + name_); }
  void OnExit() override { log_.push_back("exit " + name_); }

 private:
  std::string name_;
  // Held by reference, so the list must be declared before the states that write to it.
  std::vector<std::string>& log_;
};

TEST(RunUIMachine, SwitchExitsTheOldStateThenEntersTheNew) {
  engine::testing::TestWorld w;
  RegisterAllTypes();
  auto* machine = w.CreateWith<UILevelFSM>("Machine");
  std::vector<std::string> log;
  NamedState menu("menu", log), game("game", log);
  machine->SwitchFSM(&menu);
  machine->SwitchFSM(&game);
  EXPECT_EQ(log, (std::vector<std::string>{"enter menu", "exit menu", "enter game"}));
  EXPECT_EQ(UILevelFSM::GetState(), &game);
  EXPECT_EQ(UILevelFSM::GetPeState(), &menu);
  // Switching to null leaves no current state, yet the one just left is kept as the previous.
  machine->SwitchFSM(nullptr);
  EXPECT_EQ(UILevelFSM::GetState(), nullptr);
  EXPECT_EQ(UILevelFSM::GetPeState(), &game);
  // The current and previous states are read statically and point at locals here, so the machine
  // goes before they do.
  engine::DestroyImmediate(&machine->gameObject());
  EXPECT_EQ(UILevelFSM::GetPeState(), nullptr) << "no state outlives its machine";
}

}  // namespace
}  // namespace hud_test
