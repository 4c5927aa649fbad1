#pragma once
// The UI's touch snapshot leaves cancelled touches out (the system took the finger away: a
// call, a system gesture). A control that captured such a finger would wait forever for its
// release and ignore every later touch, so capturing controls ask here each frame and let go.
#include <cstdint>
#include <optional>

#include "ui_toolkit/input/VUIInput.h"

namespace engine {
class Transform;
}

class VUITouchCancel {
 public:
  VUITouchCancel() = delete;

  // True when the device cancelled this finger in the current frame.
  static bool Canceled(int32_t fingerId);
  // The cancelled touch of this finger in the current frame as the control at `control`
  // would have received its release: an Ended touch where the finger was, in the UI units of
  // the root above the control (device pixels when there is none). Nothing when the finger
  // was not cancelled.
  static std::optional<VUIInput> CanceledTouch(int32_t fingerId, engine::Transform& control);
};
