#pragma once
// A level scene as the run plays it (tests/fixtures/screens/hud/Run.scene.json): ground, the
// test soldier made the current player, the sound relay, the level-end trigger and the run UI
// with every HUD template, the end board and the message panel. The sounds the relay is asked
// for are recorded, and a state of the UI's machine records the events that reach it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "engine/Engine.h"
#include "levels/dash/ui/UILevel.h"
#include "levels/mission/JumpToLoading.h"
#include "soldier/controller/PlayerProperty.h"
#include "tests/screens/ScreenFixture.h"
#include "ui_toolkit/text/VUILabel.h"

namespace hud_test {

// Stands in for the relay's audio controller: "play X" and "stop X" in the order asked.
class RelayRecorder : public engine::Component {
 public:
  void PlayAudio(std::string name) { calls.push_back("play " + name); }
  void StopAudio(std::string name) { calls.push_back("stop " + name); }
  static void Reflect(engine::TypeInfo<RelayRecorder>& t) {
    t.Message("PlayAudio", &RelayRecorder::PlayAudio).Message("StopAudio", &RelayRecorder::StopAudio);
  }
  std::vector<std::string> calls;
};

// A state of the run UI that only notes the events it is handed.
class RecordingState : public UILevelFSM::State {
 public:
  void HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) override {
    events.emplace_back(control ? control->gameObject().name() : "", eventType);
  }
  void OnUpdate(float) override { ++updates; }
  std::vector<std::pair<std::string, int32_t>> events;
  int updates = 0;
};

inline engine::testing::TestWorldOptions RunWindow(engine::GraphicsMode graphics = engine::GraphicsMode::Null) {
  engine::testing::TestWorldOptions o = screens_test::DesktopWindow(graphics);
  // The test soldier and the scene's plain meshes come from the fixtures.
  std::vector<std::filesystem::path> roots = engine::DefaultExtraContentRoots();
  roots.push_back(engine::testing::TestWorld::FixturesDir());
  o.extraContentRoots = roots;
  return o;
}

class HudTest : public screens_test::ScreenTest {
 protected:
  explicit HudTest(engine::GraphicsMode graphics = engine::GraphicsMode::Null) : ScreenTest(RunWindow(graphics)) {
    engine::Registry::Instance().Register<RelayRecorder>("HudTestRelayRecorder");
  }
  ~HudTest() override { GameMain::CurrentPlayer = nullptr; }

  // Loads the run scene; the save and the run record may be set up before, the player's
  // hit points after (the soldier is in the scene then, the HUD has not started yet).
  void LoadRun() {
    ASSERT_TRUE(LoadFixture("hud/Run.scene.json", "HudRun"));
    relay = engine::GameObject::Find("BulletSystem")->AddComponent<RelayRecorder>();
  }
  // The first frame, then the fade-in, with the recording state current.
  void Start() {
    w.Step();
    Level()->SwitchFSM(&state);
    w.StepSeconds(VUIFade().fadeInTime + 0.05f);
  }

  PlayerProperty* Player() const {
    engine::GameObject* player = engine::GameObject::Find("Player");
    return player ? player->GetComponent<PlayerProperty>() : nullptr;
  }
  UILevel* Level() const {
    engine::GameObject* root = engine::GameObject::Find("VUI");
    return root ? root->GetComponent<UILevel>() : nullptr;
  }
  JumpToLoading* LevelEnd() const { return engine::FindObjectOfType<JumpToLoading>(); }
  std::string Text(const std::string& path) const {
    VUILabel* label = UIComponent<VUILabel>(path);
    return label ? label->Text() : "(no label " + path + ")";
  }
  bool Active(const std::string& path) const {
    engine::GameObject* go = UI(path);
    return go && go->activeInHierarchy();
  }
  bool BoardShown() const { return UI("VUIControl/EndBroad")->transform().localPosition().y == 0.0f; }

  // Steps frames until the end board is in view, at most `limit` frames; the frames taken.
  int StepUntilBoard(int limit) {
    int frames = 0;
    while (!BoardShown() && frames < limit) {
      w.Step();
      ++frames;
    }
    return frames;
  }

  RelayRecorder* relay = nullptr;
  RecordingState state;
};

}  // namespace hud_test
