/*
 * Exits with 2 on bad arguments, answers help before version, and otherwise returns the game's own
 * exit code.
 */
#include <cstdio>

#include "app/GameApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto options = app::ParseArguments(args);
  if (!options) return 2;
  if (options->help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::puts("velmora-strike 0.1.0");
    return 0;
  }
  return app::RunGame(*options);
}
