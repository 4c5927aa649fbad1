#pragma once
// The run scene as a player meets it: the real content/scenes/dash1.scene.json in a world of
// the desktop window's size, touches on the named controls and held keys through the device
// input, the sounds the run's relay is asked for recorded. The pools hold no enemies and no
// mines: the UI's flow needs neither fights nor a bot that dodges.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "data/MissionMgr.h"
#include "engine/Engine.h"
#include "engine/core/Layers.h"
#include "levels/dash/DashLevelSystem.h"
#include "levels/dash/DashResourse.h"
#include "levels/dash/ui/UILevel.h"
#include "levels/dash/ui/UILevelStates.h"
#include "levels/mission/JumpToLoading.h"
#include "soldier/camera/CameraContral.h"
#include "tests/screens/ScreenFixture.h"
#include "ui_toolkit/text/VUILabel.h"

namespace run_ui_test {

constexpr double kFrame = 1.0 / 30.0;

// Stands in for the relay's audio controller: the names it is asked to play, in order.
class RelayRecorder : public engine::Component {
 public:
  void PlayAudio(std::string name) { played.push_back(std::move(name)); }
  static void Reflect(engine::TypeInfo<RelayRecorder>& t) { t.Message("PlayAudio", &RelayRecorder::PlayAudio); }
  bool Played(const std::string& name) const { return std::find(played.begin(), played.end(), name) != played.end(); }
  std::vector<std::string> played;
};

// The desktop window, with frames of 1/30 s: the run scene is heavy under the sanitizers.
inline engine::testing::TestWorldOptions RunWindow(engine::GraphicsMode graphics = engine::GraphicsMode::Null) {
  engine::testing::TestWorldOptions o = screens_test::DesktopWindow(graphics);
  o.fixedDeltaTime = kFrame;
  return o;
}

class RunSceneTest : public screens_test::ScreenTest {
 protected:
  using Type = UILevel::UILevelStateType;

  explicit RunSceneTest(engine::GraphicsMode graphics = engine::GraphicsMode::Null) : ScreenTest(RunWindow(graphics)) {
    engine::Registry::Instance().Register<RelayRecorder>("RunUiTestRelayRecorder");
  }
  ~RunSceneTest() override {
    engine::Time::SetTimeScale(1.0f);
    GameMain::CurrentPlayer = nullptr;
  }

  // Loads dash1 and runs its first frame (the camera's intro starts, no UI state yet). The
  // intro's two holds are cut to a tenth of a second each: the tests wait for the menu, not
  // for the view.
  // `load` loads dash1 another way (as the game's first scene); by default as a later scene.
  void LoadRun(const std::function<bool()>& load = {}) {
    ASSERT_TRUE(load ? load() : w.LoadScene("dash1"));
    for (size_t i : {0u, 1u}) engine::FindObjectOfType<CameraContral>()->sectionDatas[i].lastTime = 0.1f;
    for (auto kind : {DashResourse::CloneNumber::Enemy, DashResourse::CloneNumber::Mines})
      DashResourse::Instance()->cloneNumber[static_cast<size_t>(kind)] = 0;
    relay = engine::GameObject::Find("BulletSystem")->AddComponent<RelayRecorder>();
    w.Step();
    ASSERT_NE(Level(), nullptr);
    ASSERT_NE(GameMain::CurrentPlayer.get(), nullptr);
  }
  // The camera's intro to its end: the menu shows and takes touches.
  void ToMenu() {
    ASSERT_TRUE(StepUntil([this] { return InState(Type::MENU); }, 8.0f)) << "the intro never showed the menu";
    ASSERT_FALSE(Level()->InputClose);
  }
  // "Play" in the menu, then the frames until the camera's play transition opened input.
  void Play() {
    Click("VUIControl/Menu/Play");
    ASSERT_TRUE(InState(Type::GAME));
    ASSERT_TRUE(StepUntil([this] { return !Level()->InputClose; }, 1.0f)) << "input never reopened";
  }
  // The frames until the dropped player runs on the roof.
  void Land() {
    ASSERT_TRUE(StepUntil([this] { return Contral()->CurrentState == ContralBase::STATE_CONTRAL::RUN; }, 4.0f))
        << "the player never landed";
  }
  // The bot steers the fall back with A, then jumps with W as soon as he runs, and lands on
  // the roofs again.
  void DropAndJumpTheGap() {
    ASSERT_TRUE(StepUntil([this] { return GameMain::CurrentPlayer->transform().position().y < 8.0f; }, 4.0f));
    w.input().KeyDown(engine::KeyCode::A);
    Land();
    w.input().KeyUp(engine::KeyCode::A);
    w.Step();
    HoldKey(engine::KeyCode::W, 2);
    ASSERT_EQ(Contral()->CurrentState, ContralBase::STATE_CONTRAL::JUMP) << "W jumps";
    w.Step(5);
    Land();
    ASSERT_FALSE(Property()->IsDead());
  }
  // The player's death, as the enemies would bring it, and the end board after the trigger's wait.
  void Die() {
    Property()->LostHp(Property()->CurrentHP + 1000);
    ASSERT_TRUE(StepUntil([this] { return BoardShown("EndBroad"); }, 6.0f)) << "the end board never showed";
  }

  bool StepUntil(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(seconds / kFrame) + 1;
    for (int i = 0; i < frames && !done(); ++i) w.Step();
    return done();
  }
  // Steps `seconds` of game time at the current time scale.
  void StepGame(float seconds) { w.StepSeconds(seconds); }

  UILevel* Level() const {
    engine::GameObject* root = engine::GameObject::Find("VUI");
    return root ? root->GetComponent<UILevel>() : nullptr;
  }
  UILevelFSM::State* StateOf(Type type) const {
    switch (type) {
      case Type::MENU:
        return Level()->menuState.get();
      case Type::GAME:
        return Level()->gameState.get();
      case Type::SHOP:
        return Level()->shopState.get();
      case Type::IAP:
        return Level()->iapState.get();
      case Type::OPTION:
        return Level()->optionState.get();
    }
    return nullptr;
  }
  bool InState(Type type) const { return UILevelFSM::GetState() == StateOf(type); }
  PlayerContral* Contral() const { return GameMain::CurrentPlayer->GetComponent<PlayerContral>(); }
  PlayerProperty* Property() const { return GameMain::CurrentPlayer->GetComponent<PlayerProperty>(); }
  float PlayerX() const { return GameMain::CurrentPlayer->transform().position().x; }
  bool BoardShown(const std::string& board) const {
    return UI("VUIControl/" + board)->transform().localPosition().y == 0.0f;
  }
  bool Active(const std::string& path) const {
    engine::GameObject* go = UI(path);
    return go && go->activeInHierarchy();
  }
  std::string Text(const std::string& path) const {
    VUILabel* label = UIComponent<VUILabel>(path);
    return label ? label->Text() : "(no label " + path + ")";
  }
  bool Blurred() const { return Level()->blurEffect && Level()->blurEffect->enabled(); }
  JumpToLoading* LevelEnd() const { return engine::FindObjectOfType<JumpToLoading>(); }
  // Holds a key for `frames` frames, then lets it go.
  void HoldKey(engine::KeyCode key, int frames) {
    w.input().KeyDown(key);
    w.Step(frames);
    w.input().KeyUp(key);
  }

  RelayRecorder* relay = nullptr;
};

}  // namespace run_ui_test
