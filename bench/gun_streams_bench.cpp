// Cost of one frame of the guns' quad streams: ten guns firing, each with 30 tracers, 20
// casings and 20 stream particles, every quad rebuilt on the processor.
#include <benchmark/benchmark.h>

#include "app/RegisterAll.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "soldier/streams/BulletFly.h"
#include "soldier/streams/BulletFlyEffect.h"
#include "soldier/streams/Pelwick_PaperFly.h"
#include "soldier/weapons/BulletEmitter.h"

namespace {

constexpr int kGuns = 10;

// Adds the component to an object that is already inactive, so the caller can fill in its fields
// before it comes alive. The caller must activate the object afterwards.
template <class T>
T* Dormant(engine::testing::TestWorld& w, const char* name) {
  engine::GameObject* go = w.Create(name);
  go->SetActive(false);
  return go->AddComponent<T>();
}

void BM_GunStreams(benchmark::State& state) {
  RegisterAllTypes();
  engine::testing::TestWorld w;
  for (int g = 0; g < kGuns; ++g) {
    engine::GameObject* gun = w.Create("Gun");
    // The guns stand one unit apart along x, from 0 to 9.
    gun->transform().SetPosition({static_cast<float>(g), 1, 0});
    gun->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    auto* emitter = gun->AddComponent<BulletEmitter>();
    emitter->EmitDistance = 8.0f;

    auto* tracers = Dormant<BulletFly>(w, "Tracers");
    tracers->emmiter = engine::Ref<BulletEmitter>(emitter);
    tracers->_pps = 30;
    auto* casings = Dormant<BulletFlyEffect>(w, "Casings");
    casings->gunTrans = engine::Ref<engine::Transform>(&gun->transform());
    casings->_pps = 20;
    casings->Circle = 0.6f;
    auto* stream = Dormant<Pelwick_PaperFly>(w, "Stream");
    stream->gunTrans = engine::Ref<engine::Transform>(&gun->transform());
    stream->_pps = 20;
    stream->Circle = 0.8f;
    // Activation waits until the references and rates above are set, so no stream starts with
    // default values. The casts give the three pointers one common type, which the braced list
    // needs.
    for (engine::Component* c : {static_cast<engine::Component*>(tracers), static_cast<engine::Component*>(casings),
                                 static_cast<engine::Component*>(stream)})
      c->gameObject().SetActive(true);
  }
  w.Step(60);  // every stream rebuilt and in full flow
  for (auto _ : state) w.Step();
  // Worked out from the settings, not counted in the world: 10 x (30 + 20 + 20) = 700. It must be
  // changed together with the _pps values above.
  state.counters["quads"] = kGuns * (30 + 20 + 20);
}
BENCHMARK(BM_GunStreams)->Unit(benchmark::kMicrosecond);

}  // namespace
