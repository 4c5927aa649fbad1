#pragma once
// The game executable: command line, world set-up, the frame loop.
#include <optional>
#include <string>
#include <vector>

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

// Parses argv; nullopt (with the problem on stderr) when an argument is wrong.
std::optional<AppOptions> ParseArguments(const std::vector<std::string>& args);
std::string UsageText();
int RunGame(const AppOptions& options);

}  // namespace app
