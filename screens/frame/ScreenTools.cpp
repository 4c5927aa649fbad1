#include "screens/frame/ScreenTools.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void SetActiveRecursively(engine::GameObject& object, bool active) {
  object.SetActive(active);
  // A copy: a hook run by the switch may add or remove children.
  const std::vector<engine::Transform*> children = object.transform().children();
  for (engine::Transform* child : children) SetActiveRecursively(child->gameObject(), active);
}
