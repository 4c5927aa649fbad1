#pragma once
// An invisible legacy control that only makes the dispatch report a hit inside its rectangle.
#include "legacy_ui/ui/UIControl.h"

class UIBlock : public UIControl {
 public:
  bool HandleInput(engine::Touch touch) override { return PtInRect(touch.position); }
};
