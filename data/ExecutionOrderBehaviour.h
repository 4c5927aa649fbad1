#pragma once
// Base of components that must run in a fixed order on their object: the object's
// ExecutionOrderController calls UpdateCustom and LateUpdateCustom by ascending priority.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ExecutionOrderBehaviour : public engine::Component {
 public:
  // -1, 0 or 1 as this priority is lower than, equal to or higher than the other's.
  virtual int CompareTo(const ExecutionOrderBehaviour& other) const;
  // Called in the per-frame pass, in priority order.
  virtual void UpdateCustom() {}
  // Called in the late pass, in priority order.
  virtual void LateUpdateCustom() {}

  // Registers with the object's controller (adding one when there is none) each time it
  // is enabled. A subclass that overrides OnEnable must call this one to stay ordered.
  void OnEnable() override;

  static void Reflect(engine::TypeInfo<ExecutionOrderBehaviour>& t) {
    t.Field("priority", &ExecutionOrderBehaviour::priority);
  }

  int priority = 0;  // lower runs first
};
