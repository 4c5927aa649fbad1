/*
 * Pairs select buttons with panels and keeps the index of the shown pair. Start places the panels
 * from the index the scene gave, and HandleEvent updates it on a selection before the radio
 * group's handling runs.
 */
#pragma once
// A tab group: a radio group whose members each show a page and move the other pages away.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/controls/VUIButtonSelectGroup.h"

class VUIButtonSelectGroupEx : public VUIButtonSelectGroup {
 public:
  struct TabInfo {
    // Compared with the sender of an event to find its tab.
    engine::Ref<VUIButtonSelect> control;
    // May be unset; the tab can then become current without moving a page.
    engine::Ref<engine::GameObject> panel;
    // Both places are relative to the panel's parent.
    glm::vec3 showPosition{0.0f};
    glm::vec3 hidePosition{0.0f};

    static void Reflect(engine::StructInfo<TabInfo>& s) {
      s.Field("control", &TabInfo::control)
          .Field("panel", &TabInfo::panel)
          .Field("showPosition", &TabInfo::showPosition)
          .Field("hidePosition", &TabInfo::hidePosition);
    }
  };

  std::vector<TabInfo> tabInfo;
  int32_t current = -1;  // the shown tab; -1: none

  void Start() override { PlacePanels(); }
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  static void Reflect(engine::TypeInfo<VUIButtonSelectGroupEx>& t) {
    t.Base<VUIButtonSelectGroup>()
        .Field("tabInfo", &VUIButtonSelectGroupEx::tabInfo)
        .Field("current", &VUIButtonSelectGroupEx::current);
  }

 private:
  void PlacePanels();
};
