#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "audio/AudioSystem_KRV.h"
#include "effects/spawner/EffectSystem.h"
#include "engine/testing/TestWorld.h"

namespace {

engine::testing::TestWorldOptions FixtureContent() {
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir() / "effects";
  return o;
}

// A hit spark from a pool that holds one idle spark (the spark goes straight back), against
// one made from its template each time (the first request of a scene).
void BM_MetalSparkReused(benchmark::State& state) {
  RegisterAllTypes();
  engine::testing::TestWorld w{FixtureContent()};
  w.CreateWith<AudioSystem_KRV>("BulletSystem");  // the spark's sound request goes somewhere
  auto* s = w.CreateWith<EffectSystem>("EffectSystem");
  s->prefabMetal = engine::Resources::Load<engine::Prefab>("Effects/Metal");
  s->EffectMetal(nullptr, {0, 0, 0}, {1, 0, 0});
  engine::GameObject* spark = w->objects().back().get();
  for (auto _ : state) {
    s->RecycleMetal(spark);
    s->EffectMetal(nullptr, {1, 2, 0}, {1, 0, 0});
  }
}
BENCHMARK(BM_MetalSparkReused);

void BM_MetalSparkInstantiated(benchmark::State& state) {
  RegisterAllTypes();
  engine::testing::TestWorld w{FixtureContent()};
  w.CreateWith<AudioSystem_KRV>("BulletSystem");  // the spark's sound request goes somewhere
  auto* s = w.CreateWith<EffectSystem>("EffectSystem");
  s->prefabMetal = engine::Resources::Load<engine::Prefab>("Effects/Metal");
  for (auto _ : state) {
    s->EffectMetal(nullptr, {1, 2, 0}, {1, 0, 0});
    state.PauseTiming();
    w->DestroyImmediate(w->objects().back().get());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MetalSparkInstantiated);

}  // namespace
