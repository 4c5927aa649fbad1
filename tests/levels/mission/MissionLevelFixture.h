#pragma once
// A mission level scene ("Level01" to "Level04", content/scenes) composed as the game does it:
// the level chosen in the game state, the scene loaded, its first frame run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "enemies/encounters/MissileMiddleScript.h"
#include "enemies/encounters/MissionBossScript.h"
#include "levels/mission/JumpToLoading.h"
#include "levels/mission/LevelSystem.h"
#include "soldier/controller/PlayerProperty.h"
#include "tests/screens/ScreenFixture.h"

namespace mission_test {

// Frames of the fade's longest step, as the bot plays: a mission's frames are dear under the
// sanitizers.
inline engine::testing::TestWorldOptions CoarseFrames() {
  engine::testing::TestWorldOptions o = screens_test::DesktopWindow();
  o.fixedDeltaTime = VUIFade::kMaxFrameStep;
  return o;
}

class MissionLevelTest : public screens_test::ScreenTest {
 protected:
  explicit MissionLevelTest(engine::testing::TestWorldOptions options = screens_test::DesktopWindow())
      : ScreenTest(std::move(options)) {}
  ~MissionLevelTest() override {
    GameMain::CurrentPlayer = nullptr;
    GameMain::cameraContral = nullptr;
  }

  // Chooses the level as the world map does and composes the scene; a mode of 0 leaves the
  // level unchosen (the game state then answers a Dash level).
  void Compose(LevelMode mode, const std::string& scene = "Level01") {
    if (static_cast<int>(mode) != 0) {
      auto info = std::make_shared<LevelInfo>();
      info->mode = mode;
      info->scene = LevelScene::Level01;
      DataCenter::State().SetLevelInfo(info);
    }
    ASSERT_TRUE(Load(scene));
    w.Step();
    composer = LevelSystem::Instance();
    levelEnd = engine::FindObjectOfType<JumpToLoading>();
    player = GameMain::CurrentPlayer.get();
    ASSERT_TRUE(composer && levelEnd && player);
  }

  // The live objects, active or not, of which `keep` approves.
  template <class Keep>
  std::vector<engine::GameObject*> Objects(Keep keep) {
    std::vector<engine::GameObject*> found;
    for (auto& go : w->objects())
      if (go->alive() && keep(*go)) found.push_back(go.get());
    return found;
  }
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> found;
    for (engine::GameObject* go : Objects([](engine::GameObject& o) { return o.GetComponent<T>() != nullptr; }))
      found.push_back(go->GetComponent<T>());
    return found;
  }
  // Copies of the templates of `list` the composer placed (roots only).
  std::vector<engine::GameObject*> PlacedFrom(const std::vector<std::shared_ptr<engine::Prefab>>& list, float z) {
    return Objects([&](engine::GameObject& o) {
      if (o.transform().parent() || std::abs(o.transform().position().z - z) > 1e-3f) return false;
      for (const auto& prefab : list)
        if (prefab && o.name() == prefab->name() + "(Clone)") return true;
      return false;
    });
  }
  void Reach(float x) {
    player->transform().SetPosition(glm::vec3(x, player->transform().position().y, 0.0f));
    w.Step(2);
  }

  LevelSystem* composer = nullptr;
  JumpToLoading* levelEnd = nullptr;
  engine::GameObject* player = nullptr;
};

}  // namespace mission_test
