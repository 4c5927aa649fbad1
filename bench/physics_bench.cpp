// Cost of one frame of physics with a crowded level: 500 bodies walking on the ground and
// between buildings, and 200 ray casts fired across them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"

namespace {

using namespace engine;

// Owns the world and keeps plain pointers to the rigid bodies living in it, in creation order.
// They are usable only while that world and its objects exist.
struct Level {
  std::unique_ptr<testing::TestWorld> world;
  std::vector<Rigidbody*> bodies;

  Level(int bodyCount) : world(std::make_unique<testing::TestWorld>()) {
    GameObject* ground = world->Create("Ground");
    ground->SetLayer(LayerMask::Ground);
    ground->transform().SetPosition({0, -0.5f, 0});
    // One unit thick and centred at -0.5, so the top surface lies at height 0; it spans x from
    // -200 to 200.
    ground->AddComponent<BoxCollider>()->SetSize({400, 1, 10});
    for (int i = 0; i < 40; ++i) {
      GameObject* building = world->Create("Building");
      building->SetLayer(LayerMask::Ground);
      // Centres run from -195 to 195 in steps of 10, leaving gaps of 4 between boxes 6 wide. In
      // depth they fill 2 to 4, clear of the line z = 0 where the bodies walk.
      building->transform().SetPosition({-195.0f + 10.0f * i, 2, 3});
      building->AddComponent<BoxCollider>()->SetSize({6, 4, 2});
    }
    for (int i = 0; i < bodyCount; ++i) {
      GameObject* go = world->Create("Soldier");
      go->SetLayer(i % 2 ? LayerMask::Enemybody : LayerMask::Player);
      // Body 499 starts at x = 189.24, so 500 bodies fit on the ground; a much larger count would
      // run past its end. Starting heights cycle through 1, 2 and 3.
      go->transform().SetPosition({-190.0f + 0.76f * i, 1.0f + (i % 3), 0});
      auto* capsule = go->AddComponent<CapsuleCollider>();
      capsule->SetCenter({0, 0, 0});
      GameObject* feet = world->Create("Feet");
      feet->transform().SetParent(&go->transform(), false);
      feet->transform().SetLocalPosition({0, -1, 0});
      auto* trigger = feet->AddComponent<SphereCollider>();
      trigger->SetRadius(0.2f);
      trigger->SetIsTrigger(true);
      auto* body = go->AddComponent<Rigidbody>();
      // Freezing z keeps the bodies in the plane the rays are cast in, and freezing rotation keeps
      // the capsules upright.
      body->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
      bodies.push_back(body);
    }
    world->Step(60);  // settle on the ground
  }

  void Frame(int rays) {
    int i = 0;
    for (Rigidbody* body : bodies) {
      glm::vec3 v = body->velocity();
      // Only x is replaced, so the fall speed built up by gravity survives. Odd bodies, on the
      // Enemybody layer, go right and even ones go left, which sends neighbours into each other.
      v.x = (i++ % 2) ? 2.0f : -2.0f;  // the controllers own x every frame
      body->SetVelocity(v);
    }
    world->Step();
    // Player is not in the mask, so half of the bodies are no target for the rays.
    const int mask = LayerMask::GetMask({"Enemybody", "Ground", "Robot", "Protect", "Robotbody"});
    RaycastHit hit;
    for (int r = 0; r < rays; ++r) {
      // 200 rays start from x = -190 to 188.1, alternately left and right. The slight downward
      // slope brings a ray from height 1 to ground level after 20 units, within its reach of 30.
      glm::vec3 origin{-190.0f + 1.9f * r, 1.0f, 0};
      benchmark::DoNotOptimize(Physics::Raycast(origin, {r % 2 ? 1.0f : -1.0f, -0.05f, 0}, hit, 30.0f, mask));
    }
  }
};

void BM_PhysicsFrame(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  for (auto _ : state) level.Frame(static_cast<int>(state.range(1)));
  state.counters["bodies"] = static_cast<double>(state.range(0));
  state.counters["rays"] = static_cast<double>(state.range(1));
}
// The second pair casts no rays, so the difference between the two results is the cost of the ray
// casts.
BENCHMARK(BM_PhysicsFrame)->Args({500, 200})->Args({500, 0})->Unit(benchmark::kMillisecond);

}  // namespace
