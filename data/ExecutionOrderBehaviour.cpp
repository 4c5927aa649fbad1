/*
 * Compares priorities and signs the component up with the controller on its own object.
 */
#include "data/ExecutionOrderBehaviour.h"

#include "data/ExecutionOrderController.h"
#include "engine/scene/GameObject.h"

int ExecutionOrderBehaviour::CompareTo(const ExecutionOrderBehaviour& other) const {
  if (priority < other.priority) return -1;
  return priority == other.priority ? 0 : 1;
}

void ExecutionOrderBehaviour::OnEnable() {
  auto* controller = GetComponent<ExecutionOrderController>();
  if (!controller) controller = gameObject().AddComponent<ExecutionOrderController>();
  // Enabling again adds no second entry, because Register ignores a behaviour it already lists.
  controller->Register(this);
}
