/*
 * Keeps the selection exclusive among the buttons collected on waking. A selection event from a
 * member deselects the others, and each event then goes on to the container's handling.
 */
#include "ui_toolkit/controls/VUIButtonSelectGroup.h"

#include "engine/scene/GameObject.h"

void VUIButtonSelectGroup::Awake() { buttonSelectGroup = CollectMembers(false); }

std::vector<engine::Ref<VUIButtonSelect>> VUIButtonSelectGroup::CollectMembers(bool includeInactive) const {
  std::vector<engine::Ref<VUIButtonSelect>> members;
  for (VUIButtonSelect* button : gameObject().GetComponentsInChildren<VUIButtonSelect>(includeInactive))
    members.emplace_back(button);
  return members;
}

bool VUIButtonSelectGroup::IsMember(const VUIControl* control) const {
  // Unset references are skipped, so a null control matches no member.
  for (const engine::Ref<VUIButtonSelect>& member : buttonSelectGroup)
    if (member && member.get() == control) return true;
  return false;
}

void VUIButtonSelectGroup::HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam,
                                       engine::Object* data) {
  // The number alone is not enough: VUIButtonClick::CommandDown is also 1, so the sender must be a
  // member.
  if (eventType == VUIButtonSelect::CommandSelect && IsMember(control)) {
    for (const engine::Ref<VUIButtonSelect>& member : buttonSelectGroup)
      if (member && member.get() != control && member->pressed) member->SetSelected(false);
  }
  VUIContainer::HandleEvent(control, eventType, wparam, lparam, data);
}
