#pragma once
// Plays a list of timed steps whose conditions may fire them early, at most one per call;
// the condition is asked only while the step's delay is still running.
#include <vector>

#include "soldier/script/MonoConditionScript.h"

class ActionConditionListBase {
 public:
  void Update();
  // Drops the steps; time and index stay.
  void OnDistory() { actionList.clear(); }

  std::vector<MonoConditionScript> actionList;
  float actionTime = 0.0f;
  int actionIndex = 0;
};
