/*
 * Runs the game unattended with random input and looks for figures that keep growing. RunSoak
 * builds a world, loads the start scene and then, frame by frame, gives RandomPlayer the points
 * ControlsOnScreen found, steps the world and takes a sample when one is due. After the loop,
 * Trends compares the samples past the warm-up and the result is printed; growth changes the exit
 * status only under --check. Samples must stay in time order, because Trends splits them by
 * position.
 */
#include "tools/soak/Soak.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameApp.h"
#include "app/RegisterAll.h"
#include "effects/spawner/EffectSystem.h"
#include "enemies/ai/EnemySystem.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "levels/dash/DashResourse.h"
#include "soldier/streams/BulletFly.h"
#include "soldier/weapons/BulletSystem.h"
#include "ui_toolkit/controls/VUIButtonBase.h"

#ifdef __SANITIZE_ADDRESS__
// Bytes the sanitizer's allocator has handed out and not had back: the heap figure of a
// sanitizer build, where the C library's own statistics see nothing.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace soak {

namespace {

// Set by the signal handler and polled once a frame, so an interrupted run still prints its trends
// and removes its temporary folder. A handler may do little more than write a flag of this type.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

// The first two fields of statm are the total and resident sizes in pages, hence the scaling: with
// 4096-byte pages, 500 resident pages give 2000 KB. An unreadable file gives 0.
int64_t ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int64_t HeapKb() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  // Large blocks are mapped outside the allocator's arenas and counted apart in hblkhd, so the
  // arena figure alone would miss them.
  struct mallinfo2 info = mallinfo2();
  return static_cast<int64_t>((info.uordblks + info.hblkhd) / 1024);
#endif
}

template <class Queues>
int64_t Total(const Queues& queues) {
  int64_t n = 0;
  for (const auto& q : queues) n += q.Count();
  return n;
}

// The suffix selects the noise allowance in Trends, so a new figure in kilobytes needs it to be
// judged as memory rather than as a count.
bool IsMemory(const std::string& name) { return name.ends_with("_kb"); }

}  // namespace

// A negative warmup means none was given, and one is derived from the length: 90 s gives 30 s, and
// from 180 s on it stays at 60 s.
double SoakOptions::Warmup() const {
  if (warmup >= 0.0) return warmup;
  return seconds >= 180.0 ? 60.0 : seconds / 3.0;
}

std::string SoakUsage() {
  return "usage: velmora-soak [options]\n"
         "  --seconds S      length of the run in wall-clock seconds (default 60)\n"
         "  --every S        seconds between two samples (default 60)\n"
         "  --warmup S       seconds left out of the growth check (default: the first minute,\n"
         "                   or the first third of a run shorter than three minutes)\n"
         "  --scene NAME     the scene the game starts at (default dash1)\n"
         "  --seed N         seed of the game's and the player's random numbers\n"
         "  --paced          60 frames a second of measured time, as the game plays;\n"
         "                   default: flat out, each frame 1/60 s of game time\n"
         "  --offscreen      draw every frame offscreen (default: nothing is drawn)\n"
         "  --restart-every S  load the start scene again every S seconds, as a player who\n"
         "                   goes back to the start (random play can end in a screen it\n"
         "                   keeps going back to, such as a bank pack it buys again and again)\n"
         "  --check          exit with 1 when a figure grows beyond noise after the warm-up\n"
         "  --data-dir DIR   folder for the save (default: a fresh temporary folder)\n"
         "  --screenshot F   write the last frame as a PNG (implies --offscreen)\n";
}

// Stops at the first bad argument with a message on stderr and no options returned. --help only
// sets its flag; the arguments after it are still checked.
std::optional<SoakOptions> ParseSoakArguments(const std::vector<std::string>& args) {
  SoakOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances the loop's own index, so the value is not read again as an option.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "velmora-soak: %s needs a value\n", a.c_str());
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--paced") {
      o.paced = true;
    } else if (a == "--offscreen") {
      o.offscreen = true;
    } else if (a == "--check") {
      o.check = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--scene" || a == "--data-dir" || a == "--screenshot") {
      auto v = value();
      if (!v) return std::nullopt;
      if (v->empty()) {
        std::fprintf(stderr, "velmora-soak: %s takes a non-empty value\n", a.c_str());
        return std::nullopt;
      }
      (a == "--scene" ? o.scene : a == "--data-dir" ? o.dataDir : o.screenshot) = *v;
      if (a == "--screenshot") o.offscreen = true;
    } else if (a == "--seconds" || a == "--every" || a == "--warmup" || a == "--seed" || a == "--restart-every") {
      auto v = value();
      if (!v) return std::nullopt;
      double number = 0.0;
      // Lengths must be positive (a warm-up may be none); a seed is a whole number.
      bool ok = app::ParseNumber(*v, number) && number >= 0.0 && (number > 0.0 || a == "--warmup" || a == "--seed");
      // The upper bound is tested first, which keeps the cast to an integer defined and lets the
      // seed fit in 32 bits. A fraction fails the comparison: 2.5 becomes 2, which is not 2.5.
      if (ok && a == "--seed")
        ok = number <= 4294967295.0 && number == static_cast<double>(static_cast<uint64_t>(number));
      if (!ok) {
        std::fprintf(stderr, "velmora-soak: %s takes a %s number, not '%s'\n", a.c_str(),
                     a == "--seed" ? "whole non-negative" : "positive", v->c_str());
        return std::nullopt;
      }
      if (a == "--seconds")
        o.seconds = number;
      else if (a == "--every")
        o.every = number;
      else if (a == "--warmup")
        o.warmup = number;
      else if (a == "--restart-every")
        o.restartEvery = number;
      else
        o.seed = static_cast<unsigned>(number);
    } else {
      std::fprintf(stderr, "velmora-soak: unknown argument '%s'\n%s", a.c_str(), SoakUsage().c_str());
      return std::nullopt;
    }
  }
  return o;
}

// A system that is not in the current scene adds no entry, rather than a zero. Trends relies on
// this to tell a pool that was absent from one that was empty.
Sample TakeSample(engine::World& world, double seconds) {
  Sample s;
  s.seconds = seconds;
  s.frames = world.time().frameCount;
  s.scene = world.activeScene().name();
  auto& f = s.figures;
  f["rss_kb"] = ResidentKb();
  f["heap_kb"] = HeapKb();
  f["objects"] = static_cast<int64_t>(world.objects().size());
  f["routines"] = static_cast<int64_t>(world.routines().count());
  if (auto* render = world.GetSystem<engine::RenderSystem>()) {
    f["render.temporaries"] = render->temporaryCount();
    f["render.temporariesInUse"] = render->temporariesInUse();
  }
  // The pools of the scene's systems; a pool of several kinds (one queue per template) is
  // summed over its kinds.
  for (DashResourse* pools : engine::FindObjectsOfType<DashResourse>()) {
    // Entries start at zero on first use and are added to, so several objects of one type in the
    // scene are summed into one figure.
    f["DashResourse.Enemy"] += Total(pools->EnemyObjQueue);
    f["DashResourse.Money"] += Total(pools->MoneyQueue);
    f["DashResourse.Weapon"] += Total(pools->WeaponQueue);
    f["DashResourse.Health"] += Total(pools->HealthQueue);
    f["DashResourse.Mine"] += Total(pools->MineQueue);
    f["DashResourse.Building"] += Total(pools->BuildingQueue);
    f["DashResourse.DeadBox"] += pools->DeadBoxQueue.Count();
    f["DashResourse.SpeedBox"] += pools->SpeedBoxQueue.Count();
    f["DashResourse.All"] += static_cast<int64_t>(pools->AllObjectList.size());
  }
  for (BulletSystem* shots : engine::FindObjectsOfType<BulletSystem>())
    f["BulletSystem.player"] += shots->playerStack.Count();
  for (EffectSystem* effects : engine::FindObjectsOfType<EffectSystem>()) {
    f["EffectSystem.blood"] += effects->bloodStack.Count();
    f["EffectSystem.metal"] += effects->mentalStack.Count();
    f["EffectSystem.dust"] += effects->dustStack.Count();
    f["EffectSystem.number"] += effects->numberStack.Count();
    f["EffectSystem.numberS"] += effects->numberSStack.Count();
  }
  for (EnemySystem* enemies : engine::FindObjectsOfType<EnemySystem>()) {
    f["EnemySystem.enemy"] += enemies->enemyStack.Count();
    f["EnemySystem.dead"] += enemies->deadEnemyQueue.Count();
  }
  for (BulletFly* tracers : engine::FindObjectsOfType<BulletFly>()) {
    f["BulletFly.idle"] += tracers->_idleBullets.Count();
    f["BulletFly.all"] += static_cast<int64_t>(tracers->_Bullets.size());
  }
  return s;
}

std::string FormatSample(const Sample& s) {
  std::ostringstream out;
  char when[32];
  std::snprintf(when, sizeof when, "%.0f", s.seconds);
  out << "soak t=" << when << "s frames=" << s.frames << " scene=" << s.scene;
  for (const auto& [name, value] : s.figures) out << ' ' << name << '=' << value;
  return out.str();
}

// Drops the samples before the warm-up, splits the rest into three consecutive groups, and keeps
// each figure's peak per group. Peaks are compared because pools and memory swing within a group.
// The fitted slope is only for the reader and plays no part in the verdict.
std::vector<Trend> Trends(const std::vector<Sample>& samples, double warmup, const std::set<std::string>& unjudged) {
  std::vector<const Sample*> judged;
  for (const auto& s : samples)
    if (s.seconds >= warmup) judged.push_back(&s);
  std::map<std::string, Trend> trends;
  std::map<std::string, std::array<bool, 3>> seen;
  std::map<std::string, std::vector<std::pair<double, double>>> points;
  for (size_t i = 0; i < judged.size(); ++i) {
    // Groups go by sample position, not by time: seven samples split 3, 2, 2. Two samples fill
    // only the first two groups, so nothing can be judged from them.
    const size_t third = i * 3 / judged.size();
    for (const auto& [name, value] : judged[i]->figures) {
      Trend& t = trends[name];
      t.name = name;
      ++t.samples;
      // The first value of a group replaces whatever the top held; later ones can only raise it.
      t.tops[third] = seen[name][third] ? std::max(t.tops[third], value) : value;
      seen[name][third] = true;
      points[name].push_back({judged[i]->seconds / 60.0, static_cast<double>(value)});
    }
  }
  std::vector<Trend> out;
  for (auto& [name, t] : trends) {
    // Least-squares slope about the means. For (1, 100), (2, 110), (3, 120) the means are 2 and
    // 110, sxy is 20 and sxx is 2, giving 10 a minute. A single point leaves sxx at 0, and the
    // slope is then reported as 0. Every name here has at least one point, so the means never
    // divide by zero.
    const auto& p = points[name];
    double mx = 0, my = 0;
    for (auto [x, y] : p) mx += x, my += y;
    mx /= static_cast<double>(p.size()), my /= static_cast<double>(p.size());
    double sxy = 0, sxx = 0;
    for (auto [x, y] : p) sxy += (x - mx) * (y - my), sxx += (x - mx) * (x - mx);
    t.perMinute = sxx > 0 ? sxy / sxx : 0.0;
    const auto& in = seen[name];
    // A figure seen in only some of the groups, such as a pool of a scene that was left, has no
    // peaks to compare.
    t.judged = in[0] && in[1] && in[2] && !unjudged.count(name);
    if (t.judged) {
      auto passes = [&](int64_t later, int64_t earlier) {
        const double top = static_cast<double>(earlier);
        // The allowance is a fixed floor or a share of the earlier peak, whichever is larger.
        // Memory at 200000 KB must pass 204000 KB; a count of 100 must pass 108, so 109 is the
        // first to do so.
        const double noise = IsMemory(name) ? std::max(2048.0, 0.02 * top) : std::max(8.0, 0.005 * top);
        return static_cast<double>(later) > top + noise;
      };
      // Both steps must exceed the noise, so a single jump that levels off is not growth: counts
      // of 100, 120, 125 pass the first step but not the second, while 100, 120, 140 pass both.
      t.grows = passes(t.tops[1], t.tops[0]) && passes(t.tops[2], t.tops[1]);
    }
    out.push_back(t);
  }
  return out;
}

// A line may show a positive slope without the GROWS mark, since the mark comes from the peaks
// alone.
std::string FormatTrends(const std::vector<Trend>& trends) {
  std::ostringstream out;
  for (const auto& t : trends) {
    char line[256];
    std::snprintf(line, sizeof line, "soak trend %-24s %+12.1f/min  tops %lld %lld %lld over %d samples%s\n",
                  t.name.c_str(), t.perMinute, static_cast<long long>(t.tops[0]), static_cast<long long>(t.tops[1]),
                  static_cast<long long>(t.tops[2]), t.samples,
                  t.grows    ? "  GROWS"
                  : t.judged ? ""
                             : "  (not judged)");
    out << line;
  }
  return out.str();
}

// Every choice draws from the one seeded generator, so adding, removing or reordering a draw
// changes all the later play of a given seed. Keys begin with a count of 0, which means up.
RandomPlayer::RandomPlayer(unsigned seed, int width, int height) : rng_(seed), width_(width), height_(height) {
  using engine::KeyCode;
  for (KeyCode k : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::Space, KeyCode::Escape, KeyCode::Return,
                    KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                    KeyCode::DownArrow})
    keys_.push_back({k, 0});
}

// The draw lies from 0 up to but not including 1, so a chance of 0 never succeeds. Between, below,
// includes both its ends.
bool RandomPlayer::Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }
int RandomPlayer::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

// Advances the fingers and keys by one frame, so it is called once before each step. Each is
// either up, with a chance to go down, or down and counting the frames until its release.
void RandomPlayer::Play(engine::InputState& input, const std::vector<glm::vec2>& controls) {
  for (int id = 0; id < 2; ++id) {
    Finger& f = fingers_[id];
    if (!f.down) {
      // The second finger comes down less often: two-finger play is the run's move-and-shoot.
      if (Chance(id == 0 ? 0.08 : 0.02)) {
        f.down = true;
        // Half the touches aim at a known control, as purely random points would seldom hit one;
        // the others land anywhere. With no controls all of them do, and the empty test also keeps
        // the index range below valid.
        if (!controls.empty() && Chance(0.5)) {
          const glm::vec2 at = controls[static_cast<size_t>(Between(0, static_cast<int>(controls.size()) - 1))];
          f.x = at.x, f.y = at.y;
        } else {
          f.x = static_cast<float>(Between(0, width_ - 1));
          f.y = static_cast<float>(Between(0, height_ - 1));
        }
        // Mostly taps, sometimes holds of up to two seconds.
        f.framesLeft = Chance(0.7) ? Between(1, 4) : Between(5, 120);
        input.PointerDown(id, {f.x, f.y});
      }
      // A new touch is left alone until the next call, so press and release never fall in the same
      // frame.
      continue;
    }
    // A count of 1 lifts on the next call; a count of 4 leaves three calls in which the finger may
    // drag before the fourth lifts it.
    if (--f.framesLeft <= 0) {
      f.down = false;
      input.PointerUp(id, {f.x, f.y});
    } else if (Chance(0.3)) {
      // Drags are clamped to the last pixel, so a finger held near an edge never leaves the
      // screen.
      f.x = std::clamp(f.x + static_cast<float>(Between(-40, 40)), 0.0f, static_cast<float>(width_ - 1));
      f.y = std::clamp(f.y + static_cast<float>(Between(-40, 40)), 0.0f, static_cast<float>(height_ - 1));
      input.PointerMove(id, {f.x, f.y});
    }
  }
  for (Key& k : keys_) {
    if (k.framesLeft > 0) {
      // The count doubles as the key's state, so the release is sent exactly once, when it reaches
      // 0.
      if (--k.framesLeft == 0) input.KeyUp(k.code);
    } else if (Chance(0.01)) {
      k.framesLeft = Between(1, 90);
      input.KeyDown(k.code);
    }
  }
}

// Gives the screen positions of controls a player could press now; those switched off, inactive,
// disabled as buttons or outside the screen are left out.
std::vector<glm::vec2> ControlsOnScreen(int width, int height) {
  std::vector<glm::vec2> points;
  const auto cameras = engine::Camera::allCameras();
  for (VUIControlImpl* control : engine::FindObjectsOfType<VUIControlImpl>()) {
    if (!control->enabled() || !control->gameObject().activeInHierarchy()) continue;
    if (auto* button = dynamic_cast<VUIButtonBase*>(control); button && button->disabled) continue;
    // The culling mask has one bit per layer: layer 5 is tested with 32.
    const int layerBit = 1 << control->gameObject().layer();
    for (engine::Camera* camera : cameras) {
      if (!(camera->cullingMask & layerBit)) continue;
      const glm::vec3 p = camera->WorldToScreenPoint(control->transform().position());
      if (p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(width) && p.y < static_cast<float>(height))
        points.push_back({p.x, p.y});
      // The first camera that draws the control's layer settles its position, even when that is
      // off screen, so a control yields at most one point.
      break;
    }
  }
  return points;
}

// Returns 0 for a completed run, 1 when something grew and --check was given, and 2 when the data
// folder or the start scene could not be had.
int RunSoak(const SoakOptions& options) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  RegisterAllTypes();

  std::filesystem::path dataDir = options.dataDir;
  std::filesystem::path scratch;
  if (dataDir.empty()) {
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and the string then holds
    // the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-soak-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::fprintf(stderr, "velmora-soak: cannot make a data folder under %s\n", pattern.c_str());
      return 2;
    }
    // Only a folder made here is recorded in scratch, so one passed with --data-dir is never
    // deleted at the end.
    dataDir = scratch = pattern;
  }

  int status = 0;
  {
    engine::WorldOptions w;
    // A variable that is set but empty counts as unset and leaves the default root in place.
    if (const char* env = std::getenv("VS_CONTENT"); env && *env) w.contentRoot = env;
    if (const char* env = std::getenv("VS_GENERATED_CONTENT"); env && *env) w.extraContentRoots = {env};
    w.dataDir = dataDir;
    w.fixedDeltaTime = options.paced ? 0.0 : 1.0 / 60.0;
    w.seed = options.seed;
    w.headless = true;
    w.graphics = options.offscreen ? engine::GraphicsMode::Offscreen : engine::GraphicsMode::Null;
    // The world lives inside this block so that it is destroyed before the temporary folder it was
    // given is removed.
    engine::World world(std::move(w));
    if (options.paced) world.time().targetFrameRate = 60;
    // Started as the game starts, so that the ad front-end answers the bank's videos as it
    // does for a player (without it every "Watch" waits out its time-out).
    if (!app::LoadFirstScene(world, options.scene)) {
      std::fprintf(stderr, "velmora-soak: the scene '%s' did not load\n", options.scene.c_str());
      status = 2;
    } else {
      const int width = world.options().screenWidth, height = world.options().screenHeight;
      RandomPlayer player(options.seed, width, height);
      std::vector<glm::vec2> controls;
      std::signal(SIGINT, OnSignal);
      std::signal(SIGTERM, OnSignal);
      std::vector<Sample> samples;
      auto report = [&](double at) {
        samples.push_back(TakeSample(world, at));
        std::printf("%s\n", FormatSample(samples.back()).c_str());
        // Flushed at once so that a run watched through a pipe or log shows each sample when it is
        // taken.
        std::fflush(stdout);
      };
      const auto start = std::chrono::steady_clock::now();
      auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
      // This first sample also guarantees that samples.back() is valid after the loop, even if no
      // other is taken.
      report(0.0);
      double next = options.every;
      double nextRestart = options.restartEvery > 0.0 ? options.restartEvery : -1.0;
      int restarts = 0;
      // The limit is wall-clock time on a steady clock, so a flat-out run covers as much game time
      // as the machine manages.
      for (double now = 0.0; now < options.seconds && !g_stop; now = elapsed()) {
        if (nextRestart > 0.0 && now >= nextRestart) {
          world.RequestSceneLoad(options.scene, false);
          ++restarts;
          nextRestart += options.restartEvery;
        }
        if (world.app().quitRequested) {
          // The player left the game: it is started again where the run began.
          world.app().quitRequested = false;
          world.RequestSceneLoad(options.scene, false);
          ++restarts;
        }
        // The controls move and change with the screens; a look every few frames is enough.
        if (world.time().frameCount % 10 == 0) controls = ControlsOnScreen(width, height);
        player.Play(world.input(), controls);
        world.Step();
        if (now >= next) {
          report(now);
          // Steps from the due time rather than from now, so a late frame does not push back all
          // later samples.
          next += options.every;
        }
      }
      // The loop ends before a sample due at the very end is taken, so this adds it unless the
      // last one is under half a second old. A 60 s run sampled every 10 s thus has five samples
      // from its 20 s warm-up on, enough to fill all three groups.
      if (samples.back().seconds < elapsed() - 0.5) report(elapsed());
      if (!options.screenshot.empty()) {
        engine::ScreenCapture::CaptureScreenshot(options.screenshot);
        world.Step();
      }
      std::printf("soak done: %.0f s, %d frames, %.1f s of game time, %d restarts\n", elapsed(),
                  world.time().frameCount, world.time().time, restarts);
#ifdef __SANITIZE_ADDRESS__
      // The sanitizer holds freed blocks back for a while and keeps bookkeeping of its own, so
      // resident memory rises without a leak. It is still printed, and heap_kb is judged instead.
      const std::set<std::string> unjudged = {"rss_kb"};
#else
      const std::set<std::string> unjudged;
#endif
      auto trends = Trends(samples, options.Warmup(), unjudged);
      std::printf("%s", FormatTrends(trends).c_str());
      const bool grows = std::any_of(trends.begin(), trends.end(), [](const Trend& t) { return t.grows; });
      if (grows) std::printf("soak: something grows after the warm-up of %.0f s\n", options.Warmup());
      if (options.check && grows) status = 1;
    }
  }
  if (!scratch.empty()) {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing, so it cannot change the run's result.
    std::filesystem::remove_all(scratch, ignored);
  }
  return status;
}

}  // namespace soak
