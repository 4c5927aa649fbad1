/*
 * Turns level enums into text, falling back to the plain number for a value without a name.
 */
#include "data/LevelInfo.h"

std::string LevelModeName(LevelMode mode) {
  switch (mode) {
    case LevelMode::Survive:
      return "Survive";
    case LevelMode::Defence:
      return "Defence";
    case LevelMode::Survive2:
      return "Survive2";
    case LevelMode::Defence2:
      return "Defence2";
    case LevelMode::Course:
      return "Course";
    case LevelMode::Dash:
      return "Dash";
  }
  return std::to_string(static_cast<int>(mode));
}

std::string LevelSceneName(LevelScene scene) {
  int n = static_cast<int>(scene);
  // Scene 3 gives "Level03", while 0, the value in a fresh LevelInfo, gives "0".
  return n >= 1 && n <= 4 ? "Level0" + std::to_string(n) : std::to_string(n);
}
