#pragma once
// The UI's touch snapshot leaves cancelled touches out (the system took the finger away: a
// call, a system gesture). A control that captured such a finger would wait forever for its
// release and ignore every later touch, so capturing controls ask here each frame and let go.
#include <cstdint>

class VUITouchCancel {
 public:
  VUITouchCancel() = delete;

  // True when the device cancelled this finger in the current frame.
  static bool Canceled(int32_t fingerId);
};
