#include "ui_toolkit/controls/VUIActivation.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void VUIActivation::SetActiveTree(engine::GameObject* object, bool active) {
  if (!object || !object->alive()) return;
  object->SetActive(active);
  // A copy: activation hooks may reparent children while we walk.
  const std::vector<engine::Transform*> children = object->transform().children();
  for (engine::Transform* child : children) SetActiveTree(&child->gameObject(), active);
}
