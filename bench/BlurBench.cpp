// Cost of the full-screen pause blur on the CPU renderer: one 960 x 640 frame of a camera
// over a few coloured quads, with the blur off (argument 0) and on (argument 1).
#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "effects/image/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestWorld.h"

namespace {

void BM_FrameWithPauseBlur(benchmark::State& state) {
  RegisterAllTypes();
  engine::testing::TestWorldOptions o;
  o.graphics = engine::GraphicsMode::Offscreen;
  o.screenWidth = 960;
  o.screenHeight = 640;
  engine::testing::TestWorld w(o);
  // Without a device there is no drawing to time, so the run is reported as an error rather than
  // as a misleadingly fast result.
  if (!w->GetSystem<engine::RenderSystem>()->hasDevice()) {
    state.SkipWithError("no offscreen GL context");
    return;
  }
  auto* camera = w.Create("Main Camera")->AddComponent<engine::Camera>();
  camera->transform().SetPosition({0, 0, -10});
  // Four columns at x -4.5 to 4.5 and three rows at y -2.5 to 2.5; quad 5, for example, sits at
  // (-1.5, 0).
  for (int i = 0; i < 12; ++i) {
    auto* quad = w.Create("Quad");
    quad->transform().SetPosition({static_cast<float>(i % 4) * 3 - 4.5f, static_cast<float>(i / 4) * 2.5f - 2.5f, 0});
    quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad(2, 2));
    auto m = std::make_shared<engine::Material>("Velmora/Unlit");
    // Red repeats every 3 quads and green every 4, so all 12 colours differ.
    m->SetColor(engine::Color(static_cast<float>(i % 3) / 2, static_cast<float>(i % 4) / 3, 1, 1));
    quad->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(m);
  }
  // Both runs carry the component, so they differ only in whether it is enabled.
  auto* blur = camera->gameObject().AddComponent<BlurEffect>();
  blur->SetEnabled(state.range(0) != 0);
  // Stepped once outside the timed loop, to keep one-time costs out of the figure.
  w.Step();  // uploads, shader compile
  for (auto _ : state) w.Step();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time also counts waiting and work done on other threads, which the CPU time of this thread
// would miss.
BENCHMARK(BM_FrameWithPauseBlur)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
