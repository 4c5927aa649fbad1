#pragma once
// Switches an object and every object below it on or off, so that a pooled or swapped
// model comes back with all its parts, whatever state they were left in.
#include "engine/scene/GameObject.h"

inline void SetActiveRecursively(engine::GameObject& go, bool active) {
  go.SetActive(active);
  for (engine::Transform* child : go.transform().children()) SetActiveRecursively(child->gameObject(), active);
}
