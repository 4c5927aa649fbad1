/*
 * Switches pages by moving panels between two local positions, leaving their active flags alone. A
 * selection updates current, PlacePanels moves the panels, and only then does the radio group
 * deselect the other tabs.
 */
#include "ui_toolkit/controls/VUIButtonSelectGroupEx.h"

#include "engine/scene/Transform.h"

void VUIButtonSelectGroupEx::PlacePanels() {
  for (size_t i = 0; i < tabInfo.size(); ++i) {
    const TabInfo& tab = tabInfo[i];
    if (!tab.panel) continue;
    // While current is -1 no index matches, so each panel goes to its hidePosition.
    tab.panel->transform().SetLocalPosition(static_cast<int32_t>(i) == current ? tab.showPosition : tab.hidePosition);
  }
}

void VUIButtonSelectGroupEx::HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam,
                                         engine::Object* data) {
  if (!tabInfo.empty()) {
    for (size_t i = 0; i < tabInfo.size(); ++i) {
      if (tabInfo[i].control.get() != control) continue;
      if (eventType == VUIButtonSelect::CommandSelect) current = static_cast<int32_t>(i);
      break;
    }
    // Every event passing through puts the pages in place again, not only selections.
    PlacePanels();
  }
  VUIButtonSelectGroup::HandleEvent(control, eventType, wparam, lparam, data);
}
