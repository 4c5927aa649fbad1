#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "app/RegisterAll.h"
#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "data/MissionMgr.h"
#include "enemies/ai/AIAppear.h"
#include "enemies/ai/AIEnemy.h"
#include "enemies/ai/AISystem.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/weapons/BulletSystem.h"

namespace {

// One frame's AI step of a busy level: 40 soldiers of the four infantry kinds awake around
// the player (in lanes of depth, so that they do not shove each other), 200 asleep down
// the level, and the 240 proxies that watch the player. The soldiers have run their
// scripts for a second and a half first; physics and the controllers are not measured.
void BM_InfantryAIStep(benchmark::State& state) {
  RegisterAllTypes();
  DataCenter::Reset();
  engine::testing::TestWorld w;
  w.Create("AISystem")->AddComponent<AISystem>();
  w.Create("LevelSystem")->AddComponent<MissionMgr>();
  w.Create("BulletSystem")->AddComponent<BulletSystem>();
  engine::GameObject* ground = w.Create("Ground");
  ground->SetLayer(engine::LayerMask::Ground);
  ground->transform().SetPosition({500.0f, -0.5f, 0.0f});
  ground->AddComponent<engine::BoxCollider>()->SetSize({1400.0f, 1.0f, 14.0f});
  engine::GameObject* hero = w.Create("Hero");
  hero->SetLayer(engine::LayerMask::Player);
  hero->AddComponent<engine::CapsuleCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
  w.Create("EYE")->transform().SetParent(&hero->transform());
  hero->transform().Find("EYE")->SetLocalPosition({0.0f, 1.7f, 0.0f});
  GameMain::CurrentPlayer = hero;
  auto* camera = w.Create("Camera")->AddComponent<CameraContral>();
  camera->SetEnabled(false);
  camera->ScreenWidth = 14.0f;
  GameMain::cameraContral = camera;

  const std::array<const char*, 4> kinds{"Scout", "Sniper", "Commando", "Raider"};
  int n = 0;
  auto spawn = [&](glm::vec3 at) {
    auto prefab = engine::Resources::Load<engine::Prefab>(std::string("Enemy/Infantry/") + kinds[n++ % kinds.size()]);
    engine::Instantiate(prefab, at, glm::angleAxis(glm::radians(270.0f), glm::vec3(0, 1, 0)));
  };
  for (float x : {-9.0f, -7.0f, -5.0f, -3.0f, 3.0f, 5.0f, 7.0f, 9.0f})
    for (float z : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) spawn({x, 0.0f, z});
  for (int i = 0; i < 200; ++i) spawn({100.0f + 5.0f * static_cast<float>(i), 0.0f, 0.0f});
  {
    engine::LogCapture quiet;
    w.StepSeconds(1.5f);
  }

  std::vector<AIEnemy*> awake;
  for (AIEnemy* ai : engine::FindObjectsOfType<AIEnemy>()) awake.push_back(ai);
  std::vector<AIAppear*> proxies = engine::FindObjectsOfType<AIAppear>();
  if (awake.size() != 40 || proxies.size() != 240) {
    state.SkipWithError("the level did not settle into 40 awake soldiers and 240 proxies");
    return;
  }
  engine::LogCapture quiet;
  for (auto _ : state) {
    for (AIEnemy* ai : awake) ai->Update();
    for (AIAppear* proxy : proxies) proxy->Update();
    quiet.Clear();
  }
  state.counters["awake"] = static_cast<double>(awake.size());
  state.counters["proxies"] = static_cast<double>(proxies.size());
  GameMain::CurrentPlayer = nullptr;
  GameMain::cameraContral = nullptr;
}
BENCHMARK(BM_InfantryAIStep)->Unit(benchmark::kMicrosecond);

}  // namespace
