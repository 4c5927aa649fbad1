#pragma once
// A radio group: when one member is selected, the others are deselected.
#include <vector>

#include "engine/scene/Object.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/input/VUIContainer.h"

class VUIButtonSelectGroup : public VUIContainer {
 public:
  std::vector<engine::Ref<VUIButtonSelect>> buttonSelectGroup;

  // Collects the select buttons on active objects at or below the group.
  void Awake() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  static void Reflect(engine::TypeInfo<VUIButtonSelectGroup>& t) { t.Base<VUIContainer>(); }

 protected:
  // The select buttons at or below the group, in hierarchy order.
  std::vector<engine::Ref<VUIButtonSelect>> CollectMembers(bool includeInactive) const;
  bool IsMember(const VUIControl* control) const;
};
