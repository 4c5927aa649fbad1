#pragma once
// A slider knob that also calls code back at the start, each move and the end of a drag.
#include <functional>

#include "ui_toolkit/controls/VUIButtonSlider.h"

using OnButtonSliderBeginDelegate = std::function<void(VUIInput)>;
using OnButtonSliderMoveDelegate = std::function<void(VUIInput)>;
using OnButtonSliderEndDelegate = std::function<void(VUIInput)>;

class VUIButtonSliderCallBack : public VUIButtonSlider {
 public:
  OnButtonSliderBeginDelegate begin_delegate;
  OnButtonSliderMoveDelegate move_delegate;
  OnButtonSliderEndDelegate end_delegate;

  // Starts a drag as if the touch had begun on the knob, wherever it is and even when the
  // knob is disabled: a drag that began elsewhere is handed over to this knob.
  void SimCommandDown(VUIInput input) { BeginDrag(input); }

  static void Reflect(engine::TypeInfo<VUIButtonSliderCallBack>& t) { t.Base<VUIButtonSlider>(); }

 protected:
  void OnCommand(int32_t eventType, const VUIInput& input) override;
};
