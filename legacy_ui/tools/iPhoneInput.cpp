/*
 * Turns the state of mouse button 0 into a shared list of at most one touch, rebuilt on each
 * Update.
 */
#include "legacy_ui/tools/iPhoneInput.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

void iPhoneInput::Update() {
  const glm::vec2 mouse(engine::Input::mousePosition());
  iPhoneTouch touch;
  touch.position = mouse;
  if (!engine::Input::GetMouseButton(0)) {
    touches.clear();
    // The release frame still carries one Ended touch; the frame after it finds buttonDown false
    // and leaves the list empty.
    if (buttonDown) {
      touch.phase = iPhoneTouchPhase::Ended;
      touches.push_back(touch);
      buttonDown = false;
    }
    return;
  }
  if (!buttonDown) {
    touch.phase = iPhoneTouchPhase::Began;
    buttonDown = true;
  } else {
    // From (100, 50) to (104, 50) the delta is (4, 0) and the phase Moved.
    touch.deltaPosition = mouse - lastPosition;
    touch.deltaTime = engine::Time::time() - lastTime;
    touch.phase = mouse != lastPosition ? iPhoneTouchPhase::Moved : iPhoneTouchPhase::Stationary;
  }
  touches.assign(1, touch);
  lastPosition = touch.position;
  lastTime = engine::Time::time();
}
