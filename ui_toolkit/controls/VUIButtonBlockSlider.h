#pragma once
// A level bar: a row of select buttons of which the first `CurrentLevel` are shown selected.
#include "ui_toolkit/controls/VUIButtonClick.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/input/VUIContainer.h"

class VUIButtonBlockSlider : public VUIContainer {
 public:
  std::vector<engine::Ref<VUIButtonSelect>> buttonSelectGroup;
  // Used by the screen that owns the bar, not by the bar.
  engine::Ref<VUIButtonClick> AddButton;
  engine::Ref<VUIButtonClick> MinusButton;
  int32_t CurrentLevel = 0;

  // Collects the bar's buttons when the scene gave none.
  void Awake() override;
  // Level clamped to 0..members + 1; members below the level are selected.
  void SetLevel(int32_t level);

  static void Reflect(engine::TypeInfo<VUIButtonBlockSlider>& t) {
    t.Base<VUIContainer>()
        .Field("buttonSelectGroup", &VUIButtonBlockSlider::buttonSelectGroup)
        .Field("AddButton", &VUIButtonBlockSlider::AddButton)
        .Field("MinusButton", &VUIButtonBlockSlider::MinusButton)
        .Field("CurrentLevel", &VUIButtonBlockSlider::CurrentLevel);
  }
};
