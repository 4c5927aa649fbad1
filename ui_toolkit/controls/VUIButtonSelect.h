#pragma once
// A button that is selected by a tap and stays selected; groups deselect the others.
#include "ui_toolkit/controls/VUIButtonBase.h"

class VUIButtonSelect : public VUIButtonBase {
 public:
  static constexpr int32_t CommandSelect = 1;

  void Reset() { fingerId = -1; }
  // Sets the selection without an event; a button on an inactive object is left as it is.
  void SetSelected(bool value);
  bool IsSelected() const { return pressed; }
  bool HandleInput(VUIInput input) override;

  static void Reflect(engine::TypeInfo<VUIButtonSelect>& t) { t.Base<VUIButtonBase>(); }
};
