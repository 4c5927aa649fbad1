#pragma once
// A button that reports press, release and click; a finger resting on it reports itself
// every frame (the run's jump button acts while held).
#include "ui_toolkit/controls/VUIButtonBase.h"

class VUIButtonClick : public VUIButtonBase {
 public:
  static constexpr int32_t CommandDown = 1;
  static constexpr int32_t CommandUp = 2;
  static constexpr int32_t CommandClick = 3;
  static constexpr int32_t CommandStatic = 4;

  void Reset();
  bool HandleInput(VUIInput input) override;

  static void Reflect(engine::TypeInfo<VUIButtonClick>& t) { t.Base<VUIButtonBase>(); }

 protected:
  // A pressed button lets go as a release without a click.
  void OnTouchCanceled(const VUIInput& touch) override;
};
