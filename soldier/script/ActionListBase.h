#pragma once
// Plays a list of timed steps, at most one per call; its owner calls Update once a frame.
// A step's delay counts from the call after the previous step fired. Steps may be
// appended at any time, also by a running step.
#include <cstdint>
#include <vector>

#include "soldier/script/MonoMoveScript.h"

class ActionListBase {
 public:
  void Update();
  // Starts over with an empty list.
  void Clear();
  // Drops the steps when the owner is done with them; time and index stay.
  void OnDistory() { actionList.clear(); }

  std::vector<MonoMoveScript> actionList;
  float actionTime = 0.0f;
  int actionIndex = 0;

 private:
  // Bumped by Clear, so a step that clears the list from its callback does not move the
  // index past the first step of the new list.
  uint32_t m_clearCount = 0;
};
