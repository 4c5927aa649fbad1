/*
 * Turns command-line arguments into options and runs the game with them. ParseArguments fills an
 * AppOptions, and RunGame turns that plus a few environment variables into world settings, loads
 * the first scene and steps the world until the frame count, a quit request or a signal ends the
 * loop. The signal handler and the loop share one flag, which is polled between frames. Set-up
 * order matters: types are registered before the world exists, and the input script is loaded
 * before the first scene.
 */
#include "app/GameApp.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/RegisterAll.h"
#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"
#include "platform/ads/QuickspotEasy.h"

namespace app {

namespace {
// The handler only sets this flag, since very little else is allowed inside a signal handler;
// volatile sig_atomic_t is the type the standard lets it write. RunGame reads it between frames.
volatile std::sig_atomic_t g_interrupted = 0;
void OnSignal(int) { g_interrupted = 1; }
}  // namespace

// strtod leaves end at the first character it could not use, so "12" ends on the terminator and
// passes, while "12x" stops at the x and fails. Empty text also ends on the terminator, hence the
// separate check. The output is written even when the result is false.
bool ParseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && !text.empty();
}

std::string UsageText() {
  return "usage: velmora-strike [options]\n"
         "  --headless            no window, no sound device (the default when there is no display)\n"
         "  --offscreen           headless, but every frame is drawn offscreen (start-up and frame timing)\n"
         "  --windowed            play in a window (default when a display is there)\n"
         "  --fullscreen          start in borderless fullscreen\n"
         "  --mute                no sound\n"
         "  --scene NAME          start with this scene instead of the first of the build list\n"
         "  --frames N            stop after N frames\n"
         "  --fixed-dt S          every frame lasts S seconds (replays, tests)\n"
         "  --seed N              seed of the random numbers\n"
         "  --data-dir DIR        folder for the save and the settings\n"
         "  --save-dir DIR        the same as --data-dir\n"
         "  --content DIR         content folder (default: the installed content/)\n"
         "  --input-script FILE   play scripted touches and keys\n"
         "  --screenshot PATH     write the last frame as a PNG\n"
         "  --log-level LEVEL     info, warning or error\n"
         "  --help, --version\n";
}

// Arguments are handled left to right and a later one overrides an earlier one: "--headless
// --windowed" ends with headless off. The first bad argument stops the parsing.
std::optional<AppOptions> ParseArguments(const std::vector<std::string>& args) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the option's value and moves i onto it, so the loop does not read
    // it again as an option. The reference a still names the option itself, which the later
    // comparisons and messages rely on.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "velmora-strike: %s needs a value\n", a.c_str());
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    double number = 0;
    if (a == "--headless")
      o.headless = true;
    else if (a == "--offscreen")
      o.headless = o.offscreen = true;
    else if (a == "--windowed")
      o.windowed = true, o.headless = false;
    else if (a == "--fullscreen")
      o.fullscreen = true;
    else if (a == "--mute")
      o.mute = true;
    else if (a == "--help" || a == "-h")
      o.help = true;
    else if (a == "--version")
      o.version = true;
    else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--data-dir" || a == "--save-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--content") {
      if (!value(o.contentDir)) return std::nullopt;
    } else if (a == "--input-script") {
      if (!value(o.inputScript)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--log-level") {
      if (!value(o.logLevel)) return std::nullopt;
    } else if (a == "--frames" || a == "--fixed-dt" || a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, number) || number < 0) {
        std::fprintf(stderr, "velmora-strike: %s takes a non-negative number, not '%s'\n", a.c_str(), v.c_str());
        return std::nullopt;
      }
      // The casts drop any fraction, so "--frames 2.9" runs 2 frames; only the fixed step keeps
      // its decimals.
      if (a == "--frames")
        o.frames = static_cast<int>(number);
      else if (a == "--fixed-dt")
        o.fixedDt = number;
      else
        o.seed = static_cast<unsigned>(number);
    } else {
      std::fprintf(stderr, "velmora-strike: unknown argument '%s'\n%s", a.c_str(), UsageText().c_str());
      return std::nullopt;
    }
  }
  return o;
}

// A name such as "Menu" becomes scenes/Menu.scene.json below the content root. The front-end is
// ensured only after a successful load, so it can tell what the scene already brought.
bool LoadFirstScene(engine::World& world, const std::string& name) {
  const auto file = world.options().contentRoot / "scenes" / (name + ".scene.json");
  if (!world.LoadSceneFileNow(file, name)) return false;
  QuickspotEasy::EnsureFrontEnd();
  return true;
}

// Returns 2 when the input script, the build list or the first scene fails, and 0 once the loop
// has ended, also after a signal.
int RunGame(const AppOptions& options) {
  engine::Log::SetConsoleLevel(engine::Log::ParseLevel(options.logLevel, engine::LogLevel::Info));
  RegisterAllTypes();

  engine::WorldOptions w;
  // The command line wins over VS_CONTENT. A variable set to an empty string counts as unset,
  // leaving the default root in place.
  if (!options.contentDir.empty())
    w.contentRoot = options.contentDir;
  else if (const char* env = std::getenv("VS_CONTENT"); env && *env)
    w.contentRoot = env;
  // The tables are built from their sources into the build tree (the default), searched
  // after the content folder; a game run away from its build tree names where they are.
  if (const char* env = std::getenv("VS_GENERATED_CONTENT"); env && *env) w.extraContentRoots = {env};
  w.dataDir = options.dataDir;
  w.fixedDeltaTime = options.fixedDt;
  w.seed = options.seed;
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  // Either variable, when not empty, counts as a display. Without one the run becomes headless
  // even if a window was asked for.
  bool display = set("DISPLAY") || set("WAYLAND_DISPLAY");
  if (!options.headless && !display) engine::Log::Info("no display found; running headless");
  w.headless = options.headless || !display;
  w.fullscreen = options.fullscreen;
  // Headless runs draw only when a picture is asked for: offscreen, with no display needed.
  if (!w.headless)
    w.graphics = engine::GraphicsMode::Window;
  else if (!options.screenshot.empty() || options.offscreen)
    w.graphics = engine::GraphicsMode::Offscreen;
  // Sound needs both a window run and no --mute, so an offscreen run is silent as well.
  w.audioDevice = !w.headless && !options.mute;
  // The settings are moved into the world here; from now on they are read through world.options(),
  // not w.
  engine::World world(std::move(w));
  auto* renderer = world.GetSystem<engine::RenderSystem>();
  if (world.options().graphics == engine::GraphicsMode::Window && renderer && renderer->window())
    world.app().urlOpener = engine::Window::OpenURL;

  if (!options.inputScript.empty() && !world.input().LoadScript(options.inputScript)) return 2;

  std::string first = options.scene;
  if (first.empty()) {
    if (world.buildList().empty()) {
      engine::Log::Error("content/scenes.json lists no scene to start");
      return 2;
    }
    first = world.buildList().front();
  }
  if (!LoadFirstScene(world, first)) return 2;

  // Installed after loading, so during set-up these signals keep their earlier handling. From here
  // a signal lets the current frame finish and the code after the loop run.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // Only open-ended runs get the 60 frames per second target; a run with --frames keeps the
  // world's own setting.
  if (options.frames < 0) world.time().targetFrameRate = 60;
  for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    if (g_interrupted || world.app().quitRequested) break;
    if (!world.app().focused && renderer && renderer->window()) {
      // Out of focus the game stands still (and silent) until the player comes back.
      engine::AudioListener::SetPause(true);
      // The world is not stepped here, so events must be pumped by hand for focus or a quit
      // request to be noticed. The sleep keeps the wait from using a full core and delays the
      // return by about 50 ms at most.
      while (!world.app().focused && !world.app().quitRequested && !g_interrupted) {
        renderer->PumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      engine::AudioListener::SetPause(false);
      // Back to the loop head, so a quit or signal that ended the wait is seen before another
      // step.
      continue;
    }
    // Events that came in since the last frame belong to this frame's input snapshot.
    if (renderer) renderer->PumpEvents();
    // Requested before the step that draws the picture: with --frames 10 this happens when frame
    // is 9.
    if (!options.screenshot.empty() && options.frames >= 0 && frame == options.frames - 1)
      engine::ScreenCapture::CaptureScreenshot(options.screenshot);
    // Comparing the counter across the step also catches a reload of the same scene, which
    // comparing names would miss.
    const uint64_t loads = world.sceneLoads();
    world.Step();
    // Each new screen is named in the log as its first frame is done: where the player went,
    // and a mark for tools that time the game from outside.
    if (world.sceneLoads() != loads)
      engine::Log::Info("scene " + world.activeScene().name() + " at frame " + std::to_string(world.time().frameCount));
  }
  if (!options.screenshot.empty() && options.frames < 0) {
    // Stopped by the player: draw one more frame to capture it.
    engine::ScreenCapture::CaptureScreenshot(options.screenshot);
    world.Step();
  }
  engine::Log::Info("stopped after " + std::to_string(world.time().frameCount) + " frames");
  return 0;
}

}  // namespace app
