#pragma once
// A screen's receiver of the control events that bubble up to its UI root. Implemented by
// screen components (a handler must be an engine object so the root can tell when it dies).
#include <cstdint>

namespace engine {
class Object;
}
class VUIControl;

class VUIHandler {
 public:
  virtual ~VUIHandler() = default;
  // control: the control that raised the event; eventType: its command code; wparam and
  // lparam: values that depend on the control and code; data: null for the toolkit's controls.
  virtual void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam,
                           engine::Object* data) = 0;
};
