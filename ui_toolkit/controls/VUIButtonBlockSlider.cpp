/*
 * Shows a level by selecting the first buttons of a row; buttons listed in the scene take
 * precedence over collected ones.
 */
#include "ui_toolkit/controls/VUIButtonBlockSlider.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

void VUIButtonBlockSlider::Awake() {
  if (!buttonSelectGroup.empty()) return;
  for (VUIButtonSelect* button : gameObject().GetComponentsInChildren<VUIButtonSelect>(false))
    buttonSelectGroup.emplace_back(button);
}

void VUIButtonBlockSlider::SetLevel(int32_t level) {
  const int32_t n = static_cast<int32_t>(buttonSelectGroup.size());
  // The top is one past the member count: with 5 members, level 6 is kept and selects the same
  // five as level 5.
  CurrentLevel = std::clamp(level, 0, n + 1);
  for (int32_t i = 0; i < n; ++i)
    if (const engine::Ref<VUIButtonSelect>& member = buttonSelectGroup[static_cast<size_t>(i)])
      member->SetSelected(i < CurrentLevel);
}
