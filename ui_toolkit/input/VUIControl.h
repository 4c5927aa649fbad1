#pragma once
// Base of everything in the UI's control tree: takes touches (in UI units) and raises events
// that bubble up through the containers above it to the screen's handler.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/input/VUIInput.h"

class VUIControl : public engine::Component {
 public:
  // True when the touch is consumed: no later control is offered it.
  virtual bool HandleInput(VUIInput input);
  // Passes the event to the container on the parent object; dropped when there is none.
  virtual void PostEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data);

  static void Reflect(engine::TypeInfo<VUIControl>&) {}
};
