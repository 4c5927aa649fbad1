#pragma once
// Switches an object and every object below it on or off, so that a pooled or swapped
// model comes back with all its parts, whatever state they were left in.
#include "engine/scene/GameObject.h"

// Switching on marks the parts below first and the object itself last, so that every
// enable step runs once the whole tree is on: a step that hides some of its parts again
// (a soldier showing only the gun he carries) keeps them hidden.
inline void SetActiveRecursively(engine::GameObject& go, bool active) {
  if (!active) go.SetActive(false);
  for (engine::Transform* child : go.transform().children()) SetActiveRecursively(child->gameObject(), active);
  if (active) go.SetActive(true);
}
