/*
 * Routes touches down and events up the control tree. HandleInput gathers the usable child
 * controls, sorts them by world z and stops at the first that consumes the touch; nested
 * containers repeat this for their own children. HandleEvent sends an event on to the parent.
 */
#include "ui_toolkit/input/VUIContainer.h"

#include <algorithm>
#include <vector>

bool VUIContainer::HandleInput(VUIInput input) {
  std::vector<engine::Ref<VUIControl>> candidates;
  for (engine::Transform* child : transform().children()) {
    engine::GameObject& go = child->gameObject();
    if (!go.alive()) continue;
    VUIControl* control = go.GetComponent<VUIControl>();
    if (control && go.activeInHierarchy() && control->enabled()) candidates.emplace_back(control);
  }
  // Controls at equal z come in no fixed order, since std::sort is not stable; give overlapping
  // ones different z.
  std::sort(
      candidates.begin(), candidates.end(),
      [](const engine::Ref<VUIControl>& l, const engine::Ref<VUIControl>& r) { return CompareControl(*l, *r) < 0; });
  for (const engine::Ref<VUIControl>& control : candidates) {
    // A handler run by an earlier candidate may have destroyed this one outright.
    if (control && control->HandleInput(input)) return true;
  }
  return false;
}

void VUIContainer::HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam,
                               engine::Object* data) {
  PostEvent(control, eventType, wparam, lparam, data);
}

int VUIContainer::CompareControl(const VUIControl& l, const VUIControl& r) {
  const float lz = l.transform().position().z;
  const float rz = r.transform().position().z;
  if (lz < rz) return -1;
  if (lz > rz) return 1;
  return 0;
}
