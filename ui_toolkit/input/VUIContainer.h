#pragma once
// A control that holds controls: offers each touch to its direct child controls, nearest to
// the UI camera first, and passes their events on up the tree.
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui_toolkit/input/VUIControl.h"

class VUIContainer : public VUIControl {
 public:
  // Offers the touch to the first control of each active child object whose control is
  // enabled, in ascending world z, until one consumes it. The candidates are gathered anew
  // for every touch, so changes made by a handler apply from the next touch on.
  bool HandleInput(VUIInput input) override;
  // The bubbling step: derived containers act on an event and call this to keep it going.
  virtual void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data);

  // -1, 0 or 1 by world z: smaller z is nearer the UI camera, which looks toward +z.
  static int CompareControl(const VUIControl& l, const VUIControl& r);

  // The T of a descendant named by a child name or a relative path, or null.
  template <class T>
  T* GetControl(std::string_view name) const {
    engine::Transform* t = transform().Find(name);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
  }

  static void Reflect(engine::TypeInfo<VUIContainer>& t) { t.Base<VUIControl>(); }
};
