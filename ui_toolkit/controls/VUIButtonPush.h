#pragma once
// A toggle: each tap that starts and ends on it flips it between pressed and released.
#include "ui_toolkit/controls/VUIButtonBase.h"

class VUIButtonPush : public VUIButtonBase {
 public:
  static constexpr int32_t CommandDown = 1;
  static constexpr int32_t CommandUp = 2;

  void Reset() { fingerId = -1; }
  // Sets the look without an event.
  void SetPressed(bool value);
  bool HandleInput(VUIInput input) override;

  static void Reflect(engine::TypeInfo<VUIButtonPush>& t) { t.Base<VUIButtonBase>(); }
};
