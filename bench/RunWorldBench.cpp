#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "app/RegisterAll.h"
#include "bench/RunningSoldier.h"
#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "data/LevelInfo.h"
#include "enemies/ai/AIEnemy.h"
#include "enemies/aircraft/NewHelicopterContral.h"
#include "engine/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "levels/dash/DashLevelSystem.h"
#include "levels/dash/DashResourse.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/projectiles/BulletCollider.h"
#include "soldier/weapons/BulletSystem.h"

namespace {

// Every type registered and a fresh data hub before the world is made; 60 frames a second;
// the log kept quiet (benchmarks clear it each frame).
struct FreshGame {
  FreshGame() {
    RegisterAllTypes();
    DataCenter::Reset();
  }
};
struct GameWorld : FreshGame {
  static engine::testing::TestWorldOptions SixtyFramesASecond() {
    engine::testing::TestWorldOptions options;
    options.fixedDeltaTime = 1.0 / 60.0;
    return options;
  }
  engine::LogCapture quiet;
  engine::testing::TestWorld w{SixtyFramesASecond()};
};

// The run's real world (dash1) in play, without drawing: the run started, the player
// dropped from the helicopter and held running on above the roofs (RunningSoldier).
struct RunWorld {
  RunWorld(engine::testing::TestWorld& world, benchmark::State& s) : w(world), state(s) {
    if (!w.LoadScene("dash1")) {
      state.SkipWithError("dash1 did not load");
      return;
    }
    engine::Camera::main()->cullingMask = 0;
    w.Step();
    player = GameMain::CurrentPlayer.get();
    run = DashLevelSystem::Instance();
    if (!player || !run) {
      state.SkipWithError("dash1 has no player or run controller");
      return;
    }
    soldier.emplace(*player);
    run->StartLevel();
    engine::FindObjectOfType<NewHelicopterContral>()->ThrowPlayer();
  }
  ~RunWorld() {
    GameMain::CurrentPlayer = nullptr;
    GameMain::cameraContral = nullptr;
  }
  void RunOn() {
    soldier->Hold();
    w.Step();
  }
  // Runs on until the stream has laid `count` buildings; false (the benchmark skipped) if
  // it never does.
  bool LayBuildings(int count) {
    if (!player) return false;
    int laid = 0;
    const DashBuilding* last = nullptr;
    engine::LogCapture quiet;
    for (int i = 0; i < 20000 && laid < count; ++i) {
      RunOn();
      quiet.Clear();
      if (run->buildingMaker->currentDashBuilding.get() != last) {
        last = run->buildingMaker->currentDashBuilding.get();
        ++laid;
      }
    }
    if (laid < count) state.SkipWithError("the run did not lay its buildings");
    return laid >= count;
  }

  engine::testing::TestWorld& w;
  benchmark::State& state;
  engine::GameObject* player = nullptr;
  DashLevelSystem* run = nullptr;
  std::optional<RunningSoldier> soldier;
};

// One frame of the run with its first 20 buildings laid with their enemies and pick-ups,
// every pool made, the player running on.
void BM_RunWorldFrame(benchmark::State& state) {
  GameWorld game;
  engine::testing::TestWorld& w = game.w;
  RunWorld run(w, state);
  if (!run.LayBuildings(20)) return;
  for (auto _ : state) {
    run.RunOn();
    game.quiet.Clear();
  }
  state.counters["pooled"] = static_cast<double>(DashResourse::Instance()->AllObjectList.size());
  state.counters["objects"] = static_cast<double>(w->objects().size());
}
BENCHMARK(BM_RunWorldFrame)->Unit(benchmark::kMicrosecond);

// ---- the busy frame: the run or a mission level in a full fight ----

// Keeps a fight at the size of the busiest moments of play: `enemies` soldiers awake around
// the player (the four infantry kinds, in lanes of depth, hit points beyond what a minute of
// fire takes, so that none dies and none has to be replaced), and `bullets` shots in flight,
// topped up from the player's chest in a fan of directions as they land or fly out of range.
class Fight {
 public:
  Fight(int enemies, int bullets) : enemies_(enemies), bullets_(bullets) {}

  // Places the soldiers on the ground at `floorY`, half ahead of the player and half behind,
  // inside the camera's view.
  void Gather(glm::vec3 player, float floorY) {
    const std::array<const char*, 4> kinds{"Scout", "Sniper", "Commando", "Raider"};
    for (int i = 0; i < enemies_; ++i) {
      auto prefab = engine::Resources::Load<engine::Prefab>(std::string("Enemy/Infantry/") + kinds[i % kinds.size()]);
      const float side = i % 2 == 0 ? 1.0f : -1.0f;
      const glm::vec3 at{player.x + side * (3.0f + 1.5f * static_cast<float>((i / 2) % 5)), floorY,
                         -3.0f + 2.0f * static_cast<float>(i / 10)};
      const float yaw = side > 0 ? 270.0f : 90.0f;
      engine::GameObject* enemy =
          engine::Instantiate(prefab, at, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
      if (!enemy) continue;
      if (auto* property = enemy->GetComponent<PropertyBase>()) property->MaxHP = property->CurrentHP = 1000000000;
    }
  }
  // Tops the shots in flight up to their number; the frame's own work is not in it.
  void TopUp(glm::vec3 player) {
    const int flying = static_cast<int>(engine::FindObjectsOfType<BulletCollider>().size());
    BulletSystem* factory = BulletSystem::Instance();
    // Shots touching one another stop each other: each starts at its own point of a grid
    // beside the player, ahead and behind.
    for (int i = flying; i < bullets_ && factory; ++i) {
      const unsigned k = next_++;
      const float side = k % 2 == 0 ? 1.0f : -1.0f;
      const float a = glm::radians(-10.0f + 10.0f * static_cast<float>((k / 2) % 6));
      const glm::vec3 from{side * (1.2f + 0.6f * static_cast<float>((k / 12) % 4)),
                           0.6f + 0.5f * static_cast<float>((k / 2) % 6),
                           -1.5f + 1.0f * static_cast<float>((k / 48) % 4)};
      factory->CreateBullet(player + from, {side * std::cos(a), std::sin(a), 0.0f}, glm::quat(1, 0, 0, 0), "Bullet", 1,
                            2, 10.0f);
    }
  }
  // The player stands and shoots to the right; two seconds let the fight settle, then each
  // measured frame follows a top-up with the timer paused.
  void Measure(benchmark::State& state, engine::testing::TestWorld& w, engine::GameObject& player) {
    auto* contral = player.GetComponent<PlayerContral>();
    engine::LogCapture quiet;
    auto frame = [&] {
      contral->SetStateContral(ContralBase::STATE_CONTRAL::IDLE);
      contral->SetFireOrient(ContralBase::ORIENT::FIRE_RIGHT);
      w.Step();
      quiet.Clear();
    };
    for (int i = 0; i < 120; ++i) {
      TopUp(player.transform().position());
      frame();
    }
    if (Awake() < enemies_ || Flying() < bullets_ * 9 / 10) {
      state.SkipWithError(
          ("the fight did not settle: " + std::to_string(Awake()) + " awake, " + std::to_string(Flying()) + " shots")
              .c_str());
      return;
    }
    for (auto _ : state) {
      state.PauseTiming();
      TopUp(player.transform().position());
      state.ResumeTiming();
      frame();
    }
    state.counters["awake"] = Awake();
    state.counters["shots"] = Flying();
    state.counters["objects"] = static_cast<double>(w->objects().size());
  }
  static int Awake() { return static_cast<int>(engine::FindObjectsOfType<AIEnemy>().size()); }
  static int Flying() { return static_cast<int>(engine::FindObjectsOfType<BulletCollider>().size()); }

 private:
  int enemies_, bullets_;
  unsigned next_ = 0;
};

// A fight frame of the run's real world (dash1): 20 buildings laid by the run's stream with
// their pickups and pooled enemies, the run's HUD, and the player standing on the roof
// level shooting to the right with 30 soldiers awake around him and 100 shots in flight.
// The roofs are uneven, so the fight stands on an invisible floor at the player's height.
void BM_RunWorldBusyFrame(benchmark::State& state) {
  GameWorld game;
  engine::testing::TestWorld& w = game.w;
  RunWorld run(w, state);
  if (!run.LayBuildings(20)) return;
  glm::vec3 at = run.player->transform().position();
  engine::GameObject* floor = w.Create("BenchFloor");
  floor->SetLayer(engine::LayerMask::Ground);
  floor->transform().SetPosition({at.x, at.y - 0.5f, 0.0f});
  floor->AddComponent<engine::BoxCollider>()->SetSize({200.0f, 1.0f, 14.0f});
  run.soldier->body->SetUseGravity(true);
  Fight fight(30, 100);
  fight.Gather(at, at.y);
  fight.Measure(state, w, *run.player);
}
BENCHMARK(BM_RunWorldBusyFrame)->Unit(benchmark::kMicrosecond);

// Level01 as the world map starts it (Survive), its first 30 frames played, the player beyond
// harm; null (the benchmark skipped) when it does not load. Without `drawWorld` the main
// camera draws nothing, so that a frame is the game's logic and the HUD.
engine::GameObject* StartLevel01(engine::testing::TestWorld& w, benchmark::State& state, bool drawWorld) {
  auto info = std::make_shared<LevelInfo>();
  info->mode = LevelMode::Survive;
  info->scene = LevelScene::Level01;
  DataCenter::State().SetLevelInfo(info);
  if (!w.LoadScene("Level01")) {
    state.SkipWithError("Level01 did not load");
    return nullptr;
  }
  if (!drawWorld) engine::Camera::main()->cullingMask = 0;
  w.Step(30);
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  if (!player) {
    state.SkipWithError("Level01 has no player");
    return nullptr;
  }
  auto* property = player->GetComponent<PlayerProperty>();
  property->MaxHP = property->CurrentHP = 1000000000;
  return player;
}

// A frame of Level01 as it plays: the soldier running on by himself from the start through
// the stretch into the first encounters, the level's scripts, HUD and every camera's draw
// list as in the game (no GPU). The same ten seconds of play in every run.
void BM_Level01Frame(benchmark::State& state) {
  GameWorld game;
  engine::testing::TestWorld& w = game.w;
  engine::GameObject* player = StartLevel01(w, state, true);
  if (!player) return;
  const float startX = player->transform().position().x;
  for (auto _ : state) {
    w.Step();
    game.quiet.Clear();
  }
  state.counters["objects"] = static_cast<double>(w->objects().size());
  state.counters["awake"] = Fight::Awake();
  state.counters["ran"] = player->transform().position().x - startX;
  int particles = 0, emitting = 0;
  for (auto* ps : engine::FindObjectsOfType<engine::ParticleSystem>()) {
    particles += ps->particleCount();
    emitting += ps->particleCount() > 0;
  }
  state.counters["particles"] = particles;
  state.counters["emitters"] = emitting;
  GameMain::CurrentPlayer = nullptr;
  GameMain::cameraContral = nullptr;
}
BENCHMARK(BM_Level01Frame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// A fight frame of the first mission level (Level01) as the world map starts it: the
// level's own encounters and HUD, the player beyond harm standing and shooting to the right,
// 30 soldiers awake around him on the street and 100 shots in flight.
void BM_Level01BusyFrame(benchmark::State& state) {
  GameWorld game;
  engine::testing::TestWorld& w = game.w;
  engine::GameObject* player = StartLevel01(w, state, false);
  if (!player) return;
  Fight fight(30, 100);
  fight.Gather(player->transform().position(), player->transform().position().y);
  fight.Measure(state, w, *player);
  GameMain::CurrentPlayer = nullptr;
  GameMain::cameraContral = nullptr;
}
BENCHMARK(BM_Level01BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
