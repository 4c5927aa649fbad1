/*
 * Keeps one list of behaviours, sorted at registration, so that both frame passes only have to
 * walk it.
 */
#include "data/ExecutionOrderController.h"

#include <algorithm>

#include "data/ExecutionOrderBehaviour.h"
#include "engine/core/Time.h"

void ExecutionOrderController::Register(ExecutionOrderBehaviour* behaviour) {
  if (!behaviour) return;
  // Must come before the sort, whose comparison dereferences the handles without testing them.
  DropDestroyed();
  if (std::find(behaviours.begin(), behaviours.end(), behaviour) != behaviours.end()) return;
  behaviours.emplace_back(behaviour);
  // Stable, so equal priorities run in the order they registered: with 0 and 5 listed, a new 0
  // goes between them.
  std::stable_sort(behaviours.begin(), behaviours.end(),
                   [](const engine::Ref<ExecutionOrderBehaviour>& a, const engine::Ref<ExecutionOrderBehaviour>& b) {
                     return a->CompareTo(*b) < 0;
                   });
}

void ExecutionOrderController::Update() { RunPass(false); }

void ExecutionOrderController::LateUpdate() { RunPass(true); }

void ExecutionOrderController::RunPass(bool late) {
  // A frame without elapsed time skips the whole pass, including the cleanup at its end.
  if (engine::Time::deltaTime() == 0.0f || engine::Time::timeScale() == 0.0f) return;
  // A copy: a behaviour may enable another (which registers) while the pass runs.
  const auto pass = behaviours;
  for (const auto& ref : pass) {
    ExecutionOrderBehaviour* b = ref.get();
    if (!b) continue;  // destroyed, possibly by an earlier behaviour of this pass
    if (late)
      b->LateUpdateCustom();
    else
      b->UpdateCustom();
  }
  DropDestroyed();
}

void ExecutionOrderController::DropDestroyed() {
  std::erase_if(behaviours, [](const engine::Ref<ExecutionOrderBehaviour>& r) { return !r; });
}
