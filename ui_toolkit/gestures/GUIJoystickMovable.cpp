/*
 * Runs a stick that shares GUIJoystick::Output but cuts off its upward half, and swaps two
 * backgrounds as the finger lands and leaves. HandleInput captures a finger that lands inside, and
 * Steer both moves the knob and yields the posted vector. Ended and a cancelled touch share
 * Release, so both leave the same state behind.
 */
#include "ui_toolkit/gestures/GUIJoystickMovable.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "ui_toolkit/controls/VUIActivation.h"
#include "ui_toolkit/gestures/GUIJoystick.h"
#include "ui_toolkit/input/VUITouchCancel.h"

void GUIJoystickMovable::ResetKnob() {
  if (!frame) return;
  const glm::vec3 c = transform().position();
  frame->transform().SetPosition({c.x, c.y, frame->transform().position().z});
}

glm::vec2 GUIJoystickMovable::Steer(glm::vec2 p) {
  const glm::vec3 c = transform().position();
  glm::vec2 output = GUIJoystick::Output(p, {c.x, c.y}, min, max);
  // The cut comes after scaling and x is not stretched to make up for it: (0.6, 0.8) becomes (0.6,
  // 0), a shorter vector. The knob uses the cut value too, so it agrees with what is posted.
  output.y = std::min(output.y, 0.0f);
  if (frame) {
    const glm::vec2 knob = glm::vec2(c.x, c.y) + output * max;
    frame->transform().SetPosition({knob.x, knob.y, frame->transform().position().z});
  }
  return output;
}

void GUIJoystickMovable::ShowHeld(bool held) {
  VUIActivation::SetActiveTree(frameBK1.get(), held);
  VUIActivation::SetActiveTree(frameBK2.get(), !held);
}

void GUIJoystickMovable::Start() { ShowHeld(false); }

void GUIJoystickMovable::Release() {
  // Cleared before posting, so a handler of CommandUp already finds the stick free.
  fingerId = -1;
  ResetKnob();
  Post(CommandUp);
  ShowHeld(false);
}

bool GUIJoystickMovable::HandleInput(VUIInput input) {
  if (input.inputType == VUIInputType::Began) {
    if (!PtInControl(input.position)) return false;
    fingerId = input.fingerId;
    ResetKnob();
    // The touch-down event itself carries the first output; no separate CommandMove follows it.
    Post(CommandDown, Steer(input.position));
    ShowHeld(true);
    return true;
  }
  if (input.fingerId != fingerId) return false;
  if (input.inputType == VUIInputType::Ended) {
    Release();
    return true;
  }
  Post(CommandMove, Steer(input.position));
  return true;
}

void GUIJoystickMovable::Update() {
  if (fingerId != -1 && VUITouchCancel::Canceled(fingerId)) Release();
}

void GUIJoystickMovable::Reflect(engine::TypeInfo<GUIJoystickMovable>& t) {
  t.Base<VUIControlImpl>()
      .Field("min", &GUIJoystickMovable::min)
      .Field("max", &GUIJoystickMovable::max)
      .Field("frame", &GUIJoystickMovable::frame)
      .Field("frameBK1", &GUIJoystickMovable::frameBK1)
      .Field("frameBK2", &GUIJoystickMovable::frameBK2)
      .Field("fingerId", &GUIJoystickMovable::fingerId);
}
