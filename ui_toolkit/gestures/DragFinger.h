#pragma once
// The finger of a drag gesture (VUIMove, VUIMoveDoubleClick): `fingerId`, `position` and
// `move` of the gesture G. The gesture posts its own events around these steps.
#include <glm/glm.hpp>

#include "ui_toolkit/input/VUIInput.h"

namespace drag_finger {

// Lets the finger go and forgets the drag; true when a drag was running.
template <class G>
bool LetGo(G& g) {
  const bool wasMoving = g.move;
  g.fingerId = -1;
  g.position = glm::vec2(0.0f);
  g.move = false;
  return wasMoving;
}

// Follows the finger of a touch-down from where it landed; no drag yet.
template <class G>
void Capture(G& g, const VUIInput& input) {
  g.fingerId = input.fingerId;
  g.position = input.position;
  g.move = false;
}

}  // namespace drag_finger
