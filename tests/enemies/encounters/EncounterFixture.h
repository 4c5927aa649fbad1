#pragma once
// An arena stage (tests/fixtures/enemies/Arena.scene.json): ground with a step at x 60, the
// player trooper at x 0, the camera, the composer holding the real enemy templates of kinds
// 1 to 7 (with no mission of its own), the level-end trigger, and the screen's fade and the
// two warning banners. Encounters are placed by the composer itself from wave rows the test
// writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/encounters/MissileMiddleScript.h"
#include "engine/physics/BoxCollider.h"
#include "levels/mission/JumpToLoading.h"
#include "levels/mission/LevelSystem.h"
#include "soldier/camera/CameraContral.h"
#include "tests/enemies/ai/InfantryFixture.h"

namespace encounter_test {

// A wave row of kinds with their counts and sides (1 enters from the right).
inline MissionMiddleData Row(const std::string& id, std::vector<std::string> kinds, std::vector<int32_t> counts,
                             std::vector<float> sides, int32_t used, std::string ai = "Idle_Watch") {
  MissionMiddleData row;
  row.ID = id;
  row.enemyID = std::move(kinds);
  row.enemyNumber = std::move(counts);
  row.orient = std::move(sides);
  row.enemyAI = {std::move(ai)};
  row.time = used;
  return row;
}

class ArenaTest : public enemy_test::InfantryTest {
 protected:
  void Stage() {
    ASSERT_TRUE(LoadScene("Arena.scene.json"));
    w.Step();
    composer = LevelSystem::Instance();
    levelEnd = engine::FindObjectOfType<JumpToLoading>();
    ASSERT_TRUE(composer && levelEnd && GameMain::cameraContral);
    width = GameMain::cameraContral->ScreenWidth;
    ASSERT_GT(width, 1.0f);
  }
  // The encounter the composer places at `x` for these rows (each drawn once, in order).
  MissileMiddleScript* Place(float x, const std::vector<MissionMiddleData>& rows, bool isEnd,
                             engine::GameObject* next = nullptr) {
    std::vector<std::string> ids;
    for (const MissionMiddleData& row : rows) {
      composer->PauseDataTable[row.ID] = row;
      ids.push_back(row.ID);
    }
    const size_t before = All<MissileMiddleScript>().size();
    composer->CreatePause(ids, x, isEnd, next);
    std::vector<MissileMiddleScript*> all = All<MissileMiddleScript>();
    return all.size() > before ? all.back() : nullptr;
  }
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> found;
    for (auto& go : w->objects())
      if (go->alive())
        if (T* c = go->GetComponent<T>()) found.push_back(c);
    return found;
  }
  // The player walks into whatever stands at x.
  void Reach(float x) {
    Teleport("Hero", glm::vec3(x, 0.0f, 0.0f));
    w.Step(2);
  }
  static bool WallsOn(const PlayerPause& pause) {
    return pause.LeftBarrier->enabled() && pause.RightBarrier->enabled();
  }
  static bool Released(const MissileMiddleScript::EnemysGroup& group) {
    for (const auto& enemy : group.enemys)
      if (!enemy || !enemy->activeSelf()) return false;
    return !group.enemys.empty();
  }
  static bool Gone(const MissileMiddleScript::EnemysGroup& group) {
    for (const auto& enemy : group.enemys)
      if (enemy) return false;
    return true;
  }
  // Every soldier of the wave loses all its hit points.
  static void Beat(const MissileMiddleScript::EnemysGroup& group) {
    for (const auto& enemy : group.enemys)
      if (enemy)
        if (auto* body = enemy->GetComponent<PlayerProperty>()) body->LostHp(body->CurrentHP + 1000);
  }
  bool BannerUp(const char* name) {
    engine::GameObject* banner = Any(name);
    return banner && banner->activeSelf();
  }

  LevelSystem* composer = nullptr;
  JumpToLoading* levelEnd = nullptr;
  float width = 0.0f;
};

}  // namespace encounter_test
