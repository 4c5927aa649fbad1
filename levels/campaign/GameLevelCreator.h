#pragma once
// Decides which levels the campaign's world map offers. The list itself is the campaign
// record's (DataSave, kept in "Campaign.xml"): the campaign opens with the tutorial alone,
// and once any offered level is passed the next visit draws four new levels, one per
// mission scene.
#include <memory>
#include <vector>

#include "data/LevelInfo.h"

class GameLevelCreator {
 public:
  // The levels to offer, in button order. Writes the save whenever the list changes.
  static std::vector<std::shared_ptr<LevelInfo>> CreateLevel();
};
