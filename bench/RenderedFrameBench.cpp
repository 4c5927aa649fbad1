#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/RegisterAll.h"
#include "bench/RunningSoldier.h"
#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "levels/dash/ui/UILevel.h"
#include "levels/dash/ui/UILevelStates.h"

namespace {

// A drawn frame of the run at the desktop window's 960 x 640 on the offscreen Mesa device:
// the run started the way a player starts it (the menu's "Play" tapped once the camera's
// intro has shown it), the HUD in play (hearts, distance, ammunition, the buttons), the
// player beyond harm running on to the right above the roofs. The screen is read back once
// at the end, so the figure includes every frame's drawing, not only its commands.
void BM_RenderedRunFrame(benchmark::State& state) {
  RegisterAllTypes();
  DataCenter::Reset();
  engine::LogCapture quiet;
  engine::testing::TestWorldOptions options;
  options.graphics = engine::GraphicsMode::Offscreen;
  options.screenWidth = 960;
  options.screenHeight = 640;
  options.fixedDeltaTime = 1.0 / 60.0;
  engine::testing::TestWorld w(options);
  auto* render = w->GetSystem<engine::RenderSystem>();
  if (!render || !render->hasDevice()) {
    state.SkipWithError("no offscreen GL context");
    return;
  }
  if (!w.LoadScene("dash1")) {
    state.SkipWithError("dash1 did not load");
    return;
  }
  engine::GameObject* vui = engine::GameObject::Find("VUI");
  UILevel* level = vui ? vui->GetComponent<UILevel>() : nullptr;
  if (!level) {
    state.SkipWithError("dash1 has no run UI");
    return;
  }
  auto until = [&](auto done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) w.Step();
    return done();
  };
  if (!until([&] { return level->menuState && UILevelFSM::GetState() == level->menuState.get(); }, 1200)) {
    state.SkipWithError("the menu never showed");
    return;
  }
  engine::Transform* play = vui->transform().Find("VUIControl/Menu/Play");
  engine::Camera* ui = engine::GameObject::Find("VUICamera")->GetComponent<engine::Camera>();
  const glm::vec3 at = ui->WorldToScreenPoint(play->position());
  w.input().PointerDown(1, {at.x, at.y});
  w.Step();
  w.input().PointerUp(1, {at.x, at.y});
  w.Step();
  if (!until([&] { return UILevelFSM::GetState() == level->gameState.get() && !level->InputClose; }, 600)) {
    state.SkipWithError("Play did not start the run");
    return;
  }
  RunningSoldier soldier(*GameMain::CurrentPlayer);
  auto frame = [&] {
    soldier.Hold();
    w.Step();
    quiet.Clear();
  };
  for (int i = 0; i < 120; ++i) frame();  // the player drops from the helicopter onto the roofs
  render->ReadScreen();
  for (auto _ : state) frame();
  render->ReadScreen();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = static_cast<double>(render->lastFrameDraws().size());
  // VS_BENCH_SHOT=FILE keeps the last frame as a PNG, to look at what was measured.
  if (const char* shot = std::getenv("VS_BENCH_SHOT"); shot && *shot) {
    engine::ScreenCapture::CaptureScreenshot(shot);
    frame();
  }
  GameMain::CurrentPlayer = nullptr;
  GameMain::cameraContral = nullptr;
}
BENCHMARK(BM_RenderedRunFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
