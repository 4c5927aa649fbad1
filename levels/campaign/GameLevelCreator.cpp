/*
 * Returns the stored level list, or replaces it and saves. An empty list becomes the tutorial
 * alone; a list with a passed level becomes four new ones; any other list is returned unchanged
 * without a save.
 */
#include "levels/campaign/GameLevelCreator.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "data/tables/MissionData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// The mission table's row count; 0, logged, when it cannot be read.
int MissionRows() {
  // Returning 0 instead of failing lets level creation go on without the table.
  const auto missions = MissionDataReader::Read();
  if (!missions) {
    engine::Log::Error("the world map cannot read the mission table \"DATA/Mission\"; its levels get mission 1");
    return 0;
  }
  return static_cast<int>(missions->size());
}

}  // namespace

std::vector<std::shared_ptr<LevelInfo>> GameLevelCreator::CreateLevel() {
  DataSave& save = DataCenter::Save();
  const int rows = MissionRows();
  std::vector<std::shared_ptr<LevelInfo>> levels = save.GetLevels();
  if (levels.empty()) {
    auto tutorial = std::make_shared<LevelInfo>();
    tutorial->type = LevelType::Branch;
    tutorial->mode = LevelMode::Course;
    tutorial->scene = LevelScene::Level01;
    tutorial->id = 0;
    save.AddLevel(tutorial);
    save.Save();
    return {tutorial};
  }
  // A null entry counts as not passed.
  const bool anyPassed = std::any_of(levels.begin(), levels.end(), [](const auto& l) { return l && l->pass; });
  if (!anyPassed) return levels;

  static constexpr LevelMode kModes[] = {LevelMode::Survive, LevelMode::Survive2, LevelMode::Defence,
                                         LevelMode::Defence2};
  save.SetLevelsClear();
  levels.clear();
  // The scene follows j, so the four scenes differ and their enumerators must be consecutive from
  // Level01. The mode is drawn separately for each level and may repeat. Drawn ids start at 1,
  // which leaves id 0 to the tutorial.
  for (int j = 0; j < 4; ++j) {
    auto level = std::make_shared<LevelInfo>();
    level->type = LevelType::Branch;
    level->scene = static_cast<LevelScene>(static_cast<int>(LevelScene::Level01) + j);
    level->mode = kModes[engine::Random::Range(0, 4)];
    // 1 to rows - 1, both ends included; a table of one row (or none) gives 1.
    level->id = engine::Random::Range(1, rows);
    save.AddLevel(level);
    levels.push_back(std::move(level));
  }
  save.Save();
  return levels;
}
