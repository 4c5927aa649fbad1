// Frames per second of the offscreen renderer on a scene like a busy run: a perspective
// camera over 100 lit meshes and an orthographic UI camera over 2,000 sprite quads; and the
// cost of the full-screen pause blur.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/RegisterAll.h"
#include "effects/image/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestWorld.h"

namespace {

// A 10 x 10 grid of quads folded into a box-like tube: 200 triangles.
std::shared_ptr<engine::Mesh> GridMesh() {
  auto m = std::make_shared<engine::Mesh>();
  std::vector<glm::vec3> v;
  std::vector<int> t;
  for (int y = 0; y <= 10; ++y)
    for (int x = 0; x <= 10; ++x) {
      // Column 10 comes back to the angle of column 0, so the seam has two vertices at one place
      // and the tube closes without wrapping its indices.
      float a = static_cast<float>(x) / 10.0f * 6.2831853f;
      v.emplace_back(std::cos(a), static_cast<float>(y) / 10.0f, std::sin(a));
    }
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      // A row holds 11 vertices, not 10. The first cell gives triangles 0, 11, 12 and 0, 12, 1,
      // and the cell above it starts at 11.
      int i = y * 11 + x;
      t.insert(t.end(), {i, i + 11, i + 12, i, i + 12, i + 1});
    }
  m->SetVertices(std::move(v));
  m->SetTriangles(std::move(t));
  // Has to follow both calls above, as normals are worked out from the positions and the
  // triangles.
  m->RecalculateNormals();
  return m;
}

// A 960 x 640 offscreen world, or null with the benchmark skipped.
std::unique_ptr<engine::testing::TestWorld> OffscreenWorld(benchmark::State& state) {
  engine::testing::TestWorldOptions o;
  o.graphics = engine::GraphicsMode::Offscreen;
  o.screenWidth = 960;
  o.screenHeight = 640;
  auto w = std::make_unique<engine::testing::TestWorld>(o);
  // The world is built before the device can be asked for; without one it is destroyed on return,
  // and callers need only test for null.
  if ((*w)->GetSystem<engine::RenderSystem>()->hasDevice()) return w;
  state.SkipWithError("no offscreen GL context");
  return nullptr;
}

void BM_RenderOffscreen2000Quads100Meshes(benchmark::State& state) {
  auto world = OffscreenWorld(state);
  if (!world) return;
  engine::testing::TestWorld& w = *world;
  auto* main = w.Create("Main Camera")->AddComponent<engine::Camera>();
  main->transform().SetPosition({0, 2, -20});
  // This mask and the UI camera's are complements, so no layer is drawn by both cameras.
  main->cullingMask = ~(1 << engine::LayerMask::UI);
  auto* ui = w.Create("VUICamera")->AddComponent<engine::Camera>();
  ui->orthographic = true;
  // Half of the 640 pixel screen height, which makes one unit one pixel for the sprite positions
  // and sizes below.
  ui->orthographicSize = 320;
  ui->nearClipPlane = -300;
  ui->farClipPlane = 128;
  ui->depth = 1;
  // Clearing depth alone keeps the colours of the main camera's picture beneath the sprites.
  ui->clearFlags = engine::CameraClearFlags::Depth;
  ui->cullingMask = 1 << engine::LayerMask::UI;

  auto lit = std::make_shared<engine::Material>("Velmora/Lit");
  auto sprite = std::make_shared<engine::Material>("Velmora/Sprite");
  auto grid = GridMesh();
  for (int i = 0; i < 100; ++i) {
    auto* go = w.Create("Mesh");
    // Ten columns and ten rows, x from -13.5 to 13.5 and y from -3 to 6, all sharing one mesh and
    // one material.
    go->transform().SetPosition({static_cast<float>(i % 10) * 3 - 13.5f, static_cast<float>(i / 10) - 3, 5});
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(grid);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(lit);
  }
  for (int i = 0; i < 2000; ++i) {
    auto* go = w.Create("Sprite");
    go->SetLayer(engine::LayerMask::UI);
    // Fifty columns and forty rows, x from -470 to 461 and y from -300 to 285, so the sprites stay
    // on screen. The steps of 19 and 15 leave a gap of 3 around quads of 16 by 12, and depth
    // cycles from 0 to 6.
    go->transform().SetPosition(
        {static_cast<float>(i % 50) * 19 - 470, static_cast<float>(i / 50) * 15 - 300, static_cast<float>(i % 7)});
    // Unlike the grid above, each sprite gets a mesh of its own, so 2,000 separate meshes are
    // drawn with one shared material.
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad(16, 12, engine::Color(1, 1, 1, 0.8f)));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(sprite);
  }
  w.Step();  // uploads
  for (auto _ : state) w.Step();
  // A rate counter is divided by the measured time, and UseRealTime makes that wall time, so
  // waiting outside the processor's own work counts too.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderOffscreen2000Quads100Meshes)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of a camera over a few coloured quads with the pause blur off (argument 0) and on (1).
void BM_FrameWithPauseBlur(benchmark::State& state) {
  RegisterAllTypes();
  auto world = OffscreenWorld(state);
  if (!world) return;
  engine::testing::TestWorld& w = *world;
  auto* camera = w.Create("Main Camera")->AddComponent<engine::Camera>();
  camera->transform().SetPosition({0, 0, -10});
  for (int i = 0; i < 12; ++i) {
    auto* quad = w.Create("Quad");
    // Four columns and three rows centred on the origin, x from -4.5 to 4.5 and y from -2.5 to
    // 2.5.
    quad->transform().SetPosition({static_cast<float>(i % 4) * 3 - 4.5f, static_cast<float>(i / 4) * 2.5f - 2.5f, 0});
    quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Quad(2, 2));
    // Made anew for each quad, because a colour set on a shared material would show on all of
    // them.
    auto m = std::make_shared<engine::Material>("Velmora/Unlit");
    m->SetColor(engine::Color(static_cast<float>(i % 3) / 2, static_cast<float>(i % 4) / 3, 1, 1));
    quad->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(m);
  }
  // The component is present in both runs and only its enabled flag differs, so the gap between
  // the results is the blur itself.
  camera->gameObject().AddComponent<BlurEffect>()->SetEnabled(state.range(0) != 0);
  w.Step();  // uploads, shader compile
  for (auto _ : state) w.Step();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWithPauseBlur)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
