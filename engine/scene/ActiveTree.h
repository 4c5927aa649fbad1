#pragma once
// Switches an object and every object below it on or off, so that a pooled or swapped model
// or a screen's panel comes back with all its parts, whatever state they were left in. The
// one definition the soldier's and the screens' helpers both name.
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// Switching on marks the parts below first and the object itself last, so that every enable
// step runs once the whole tree is on: a step that hides some of its parts again (a soldier
// showing only the gun he carries) keeps them hidden.
inline void SetActiveRecursively(GameObject& go, bool active) {
  if (!active) go.SetActive(false);
  // A copy: a hook run by the switch may add or remove children.
  const std::vector<Transform*> children = go.transform().children();
  for (Transform* child : children) SetActiveRecursively(child->gameObject(), active);
  if (active) go.SetActive(true);
}

}  // namespace engine
