#pragma once
// The endurance run: the real game, headless, played by seeded random touches and keys for
// a given time, with the process's memory, the engine's object count and every pool's size
// sampled at a fixed interval, and a verdict on whether any of them keeps growing.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {
class World;
}

namespace soak {

struct SoakOptions {
  double seconds = 60.0;  // wall-clock length of the run
  double every = 60.0;    // wall-clock seconds between two samples
  double warmup = -1.0;   // seconds left out of the growth check; < 0: the first minute, or a third of a shorter run
  std::string scene = "dash1";
  unsigned seed = 12345;
  bool paced = false;         // frames at 60 a second of measured time, as the game plays; else flat out, 1/60 s each
  bool offscreen = false;     // draw every frame offscreen (the Mesa device) instead of not drawing
  double restartEvery = 0.0;  // > 0: the start scene is loaded again this often (seconds), a player beginning anew
  bool check = false;         // exit status 1 when something grows beyond noise after the warm-up
  std::string dataDir;        // empty: a fresh folder under the temporary folder
  std::string screenshot;     // the last frame as a PNG (drawn offscreen)
  bool help = false;

  double Warmup() const;
};

// Parses the tool's arguments; nullopt, with the problem on stderr, when one is wrong.
std::optional<SoakOptions> ParseSoakArguments(const std::vector<std::string>& args);
std::string SoakUsage();

// One reading: when, where, and every figure by name ("rss_kb", "heap_kb", "objects",
// "routines", and "<pool owner>.<pool>" for each pool of the scene).
struct Sample {
  double seconds = 0.0;  // wall clock since the run began
  int64_t frames = 0;
  std::string scene;
  std::map<std::string, int64_t> figures;
};

// The process's resident memory and heap in use, in kB (heap is 0 where the allocator does
// not say), the world's objects and routines, and the pools of the scene's systems.
Sample TakeSample(engine::World& world, double seconds);
std::string FormatSample(const Sample& sample);

// A figure's course after the warm-up: its least-squares growth a minute, and its highest
// value in each third of the samples. It grows when each third's top passes the one before
// by more than noise (for memory max(2 MB, 2 %), for counts max(8, 0.5 %)): a leak climbs all
// along, while a pool that fills up to what the play needs, or a new screen, is one step. A
// figure missing from a third (its scene was not played there) is not judged.
struct Trend {
  std::string name;
  double perMinute = 0.0;
  std::array<int64_t, 3> tops{};
  int samples = 0;
  bool judged = false;
  bool grows = false;
};
// `unjudged` names figures only reported, such as the resident memory of a sanitizer build,
// which its allocator's quarantine of freed blocks fills for minutes.
std::vector<Trend> Trends(const std::vector<Sample>& samples, double warmup,
                          const std::set<std::string>& unjudged = {});
std::string FormatTrends(const std::vector<Trend>& trends);

// Plays the game as a restless player: up to two fingers tapping, holding and dragging at
// random places, and the keys the game reads pressed and held at random, all from one seed.
// Half the touches land on one of the controls on screen, when there are any: taps at
// random points alone would seldom find a small "Back" and leave the game in one panel.
class RandomPlayer {
 public:
  RandomPlayer(unsigned seed, int width, int height);
  // Queues this frame's events; `controls` are screen points of the controls a touch may aim at.
  void Play(engine::InputState& input, const std::vector<glm::vec2>& controls);

 private:
  struct Finger {
    bool down = false;
    int framesLeft = 0;
    float x = 0.0f, y = 0.0f;
  };
  struct Key {
    engine::KeyCode code;
    int framesLeft = 0;  // > 0 while held
  };
  std::mt19937 rng_;
  int width_, height_;
  Finger fingers_[2];
  std::vector<Key> keys_;
  bool Chance(double p);
  int Between(int low, int high);
};

// Screen points (pixels from the bottom left) of the active, enabled controls of the scene's
// UI toolkit (buttons, sliders, sticks, scrolls; a disabled button is left out), as the camera that draws each one's
// layer sees it; those off screen are left out.
std::vector<glm::vec2> ControlsOnScreen(int width, int height);

// Runs the soak; the exit status (0, 1 when --check found growth, 2 when the scene would
// not load).
int RunSoak(const SoakOptions& options);

}  // namespace soak
