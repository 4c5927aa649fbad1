#pragma once
// A blocker: swallows every touch inside its rectangle and raises nothing. Placed in front of
// other controls it makes modal masks.
#include "ui_toolkit/input/VUIControlImpl.h"

class VUIBlock : public VUIControlImpl {
 public:
  bool HandleInput(VUIInput input) override;

  static void Reflect(engine::TypeInfo<VUIBlock>& t) { t.Base<VUIControlImpl>(); }
};
