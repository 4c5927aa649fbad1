#pragma once
// Runs the ExecutionOrderBehaviours of its own object by ascending priority, in the
// per-frame and in the late pass, and runs none of them while the game is paused.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ExecutionOrderBehaviour;

class ExecutionOrderController : public engine::Component {
 public:
  // Adds a behaviour once and keeps the list sorted; behaviours call this themselves.
  void Register(ExecutionOrderBehaviour* behaviour);

  void Update() override;
  void LateUpdate() override;

  const std::vector<engine::Ref<ExecutionOrderBehaviour>>& Behaviours() const { return behaviours; }

 private:
  void RunPass(bool late);
  void DropDestroyed();

  // Disabled behaviours stay listed and are still called; destroyed ones are dropped.
  std::vector<engine::Ref<ExecutionOrderBehaviour>> behaviours;
};
