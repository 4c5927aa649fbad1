#pragma once
// The game executable: command line, world set-up, the frame loop.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

struct AppOptions {
  bool headless = false;
  bool offscreen = false;  // headless, drawing every frame without a display
  bool windowed = true;
  bool fullscreen = false;
  bool mute = false;
  int frames = -1;  // -1: until the player quits
  std::string scene;
  double fixedDt = 0.0;
  std::string dataDir;
  std::string contentDir;
  std::string inputScript;
  std::string screenshot;
  std::string logLevel = "info";
  unsigned seed = 12345;
  bool help = false;
  bool version = false;
};

// A command-line number: true when the whole text is one.
bool ParseNumber(const std::string& text, double& out);
// Parses argv; nullopt (with the problem on stderr) when an argument is wrong.
std::optional<AppOptions> ParseArguments(const std::vector<std::string>& args);
std::string UsageText();
int RunGame(const AppOptions& options);
// Loads the scene the game starts with, then makes what every later scene counts on and only
// the splash carries (the ad front-end), when that scene did not bring it. False when the
// scene could not be loaded.
bool LoadFirstScene(engine::World& world, const std::string& name);

}  // namespace app
