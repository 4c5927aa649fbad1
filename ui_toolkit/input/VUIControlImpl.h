#pragma once
// A control with a rectangle: base of the buttons, gestures, joysticks, the fade and the
// blocker.
#include <glm/glm.hpp>

#include "ui_toolkit/input/VUIControl.h"

class VUIControlImpl : public VUIControl {
 public:
  glm::vec2 size{0.0f};

  // Whether a point in UI world units lies in the control's rectangle: centred on the
  // object, scaled by its world scale, rotation ignored. The left and bottom edges belong
  // to the control, the right and top edges do not, so touching neighbours never share a
  // point.
  virtual bool PtInControl(glm::vec2 point);

  static void Reflect(engine::TypeInfo<VUIControlImpl>& t) {
    t.Base<VUIControl>().Field("size", &VUIControlImpl::size, "the rectangle's width and height in local units");
  }
};
