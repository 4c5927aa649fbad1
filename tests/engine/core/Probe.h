/*
 * Provides components that leave a trace of each hook call, for tests that check order and for
 * tests that need reflected data. A Probe writes its label and the hook's name to the journal, one
 * list for the whole program, which a test clears and compares. Its fields cover several kinds of
 * value, and its two messages leave marks a test can read. RegisterProbes must run before the
 * types are looked up by name, and FixtureWorld gives the options for a world that reads the test
 * fixtures.
 */
#pragma once
// Test components that record their hooks into a shared journal.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"

namespace enginetest {

// An inline function's static is one object across all source files that include this header, so
// every probe and test shares the same list.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// The values leave a gap, so Angry is 3 although it is the second name: position and value cannot
// be mistaken for each other unnoticed.
enum class Mood { Calm = 0, Angry = 3 };

struct Range {
  float low = 0.0f;
  float high = 1.0f;
  static void Reflect(engine::StructInfo<Range>& s) { s.Field("low", &Range::low).Field("high", &Range::high); }
};

class Probe : public engine::Component {
 public:
  // The first part of each journal entry. Awake is logged with whatever it holds at that time, so
  // a test that needs its own label sets it before the object is active.
  std::string label = "probe";
  int hits = 0;
  float speed = 1.5f;
  Mood mood = Mood::Calm;
  glm::vec3 offset{0.0f};
  std::vector<int> steps;
  Range range;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Probe> buddy;
  std::string lastMessage;

  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override {
    ++updates;
    Log("Update");
  }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

  void Hit(int amount) {
    // Adds up, so a message delivered twice shows: two hits of 3 would read 6.
    hits += amount;
    lastMessage = "Hit";
  }
  void Ping() { lastMessage = "Ping"; }

  // Not among the reflected fields, unlike the rest of the public state.
  int updates = 0;

  static void Reflect(engine::TypeInfo<Probe>& t) {
    t.Field("label", &Probe::label)
        .Field("hits", &Probe::hits)
        .Field("speed", &Probe::speed)
        .Field("mood", &Probe::mood)
        .Field("offset", &Probe::offset)
        .Field("steps", &Probe::steps)
        .Field("range", &Probe::range)
        .Field("target", &Probe::target)
        .Field("buddy", &Probe::buddy)
        .Message("Hit", &Probe::Hit)
        .Message("Ping", &Probe::Ping);
  }

 private:
  void Log(const char* hook) { Journal().push_back(label + "." + hook); }
};

// Derived type: inherits the base's fields and messages through Base<>().
class LoudProbe : public Probe {
 public:
  int volume = 11;
  static void Reflect(engine::TypeInfo<LoudProbe>& t) { t.Base<Probe>().Field("volume", &LoudProbe::volume); }
};

// The enum comes before the type with a field of it, and the base before the type derived from it.
// Test fixtures call this repeatedly, so registering again has to be harmless.
inline void RegisterProbes() {
  auto& r = engine::Registry::Instance();
  r.Enum<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
  r.Register<Probe>("Probe");
  r.Register<LoudProbe>("LoudProbe");
}

inline engine::testing::TestWorldOptions FixtureWorld() {
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir() / "engine";
  return o;
}

}  // namespace enginetest
