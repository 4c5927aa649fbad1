#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "enemies/aircraft/NewHelicopterContral.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "levels/dash/DashLevelSystem.h"
#include "levels/dash/DashResourse.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/controller/PlayerProperty.h"

namespace {

// One frame of the endless run's real world (dash1) in play, without drawing: the run has
// laid its first 20 buildings with their enemies and pick-ups, every pool is made, and the
// player runs on to the right above the roofs (out of the gaps, shot at by whoever wakes),
// so that the stream goes on laying buildings as it does in a run.
void BM_RunWorldFrame(benchmark::State& state) {
  RegisterAllTypes();
  DataCenter::Reset();
  engine::LogCapture quiet;
  engine::testing::TestWorldOptions options;
  options.fixedDeltaTime = 1.0 / 60.0;
  engine::testing::TestWorld w(options);
  if (!w.LoadScene("dash1")) {
    state.SkipWithError("dash1 did not load");
    return;
  }
  engine::Camera::main()->cullingMask = 0;
  w.Step();
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  DashLevelSystem* run = DashLevelSystem::Instance();
  if (!player || !run) {
    state.SkipWithError("dash1 has no player or run controller");
    return;
  }
  auto* contral = player->GetComponent<PlayerContral>();
  auto* body = player->GetComponent<engine::Rigidbody>();
  auto* property = player->GetComponent<PlayerProperty>();
  property->MaxHP = property->CurrentHP = 1000000000;
  run->StartLevel();
  engine::FindObjectOfType<NewHelicopterContral>()->ThrowPlayer();

  auto frame = [&] {
    body->SetUseGravity(false);
    glm::vec3 at = player->transform().position();
    at.y = 16.0f;
    player->transform().SetPosition(at);
    contral->SetStateContral(ContralBase::STATE_CONTRAL::RUN);
    contral->SetPlayerOrient(ContralBase::ORIENT::RIGHT);
    w.Step();
    quiet.Clear();
  };
  int laid = 0;
  const DashBuilding* last = nullptr;
  for (int i = 0; i < 20000 && laid < 20; ++i) {
    frame();
    if (run->buildingMaker->currentDashBuilding.get() != last) {
      last = run->buildingMaker->currentDashBuilding.get();
      ++laid;
    }
  }
  if (laid < 20) {
    state.SkipWithError("the run did not lay 20 buildings");
    return;
  }
  for (auto _ : state) frame();
  state.counters["pooled"] = static_cast<double>(DashResourse::Instance()->AllObjectList.size());
  state.counters["objects"] = static_cast<double>(w->objects().size());
  GameMain::CurrentPlayer = nullptr;
  GameMain::cameraContral = nullptr;
}
BENCHMARK(BM_RunWorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
