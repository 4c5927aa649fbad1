#pragma once
// One world-map level, and the level kinds it is made of.
#include <string>

enum class LevelType : int { Main = 0, Branch = 1 };
enum class LevelMode : int { Survive = 1, Defence = 3, Survive2 = 5, Defence2 = 7, Course = 8, Dash = 9 };
// The value's name is the mission scene's name.
enum class LevelScene : int { Level01 = 1, Level02 = 2, Level03 = 3, Level04 = 4 };

// The mode's name ("Survive2"); other values print as their number.
std::string LevelModeName(LevelMode mode);
std::string LevelSceneName(LevelScene scene);

class LevelInfo {
 public:
  LevelType type = static_cast<LevelType>(0);
  LevelMode mode = static_cast<LevelMode>(0);
  LevelScene scene = static_cast<LevelScene>(0);
  int id = 0;  // the mission id: a row of the mission table
  bool pass = false;
};
