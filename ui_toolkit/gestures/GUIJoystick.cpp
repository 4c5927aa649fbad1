/*
 * Turns one captured finger into a stick vector and moves the knob to match. A touch-down inside
 * the control sets fingerId, and later events of that finger go through Steer, which places the
 * knob and returns the vector to post. Ended, a cancelled touch and End each clear fingerId,
 * recentre the knob and then post CommandUp. The owner's transform is the centre and is read anew
 * each time, so the stick may move while held.
 */
#include "ui_toolkit/gestures/GUIJoystick.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "ui_toolkit/input/VUITouchCancel.h"

glm::vec2 GUIJoystick::Output(glm::vec2 p, glm::vec2 c, float min, float max) {
  const glm::vec2 o = p - c;
  const float length = glm::length(o);
  // A finger exactly on the centre has no direction, and the division below would give NaN.
  if (length == 0.0f) return glm::vec2(0.0f);
  // A stick authored with no travel beyond its dead zone is fully deflected outside it.
  const float span = max - min;
  // With min 10 and max 50, a finger 30 away gives 20 / 40 = 0.5.
  const float t = span > 0.0f ? std::clamp((length - min) / span, 0.0f, 1.0f) : (length > min ? 1.0f : 0.0f);
  return o / length * t;
}

glm::vec2 GUIJoystick::Centre() const {
  const glm::vec3 c = transform().position();
  return {c.x, c.y};
}

void GUIJoystick::ResetKnob() {
  if (!frame) return;
  const glm::vec2 c = Centre();
  frame->transform().SetPosition({c.x, c.y, frame->transform().position().z});
}

glm::vec2 GUIJoystick::Steer(glm::vec2 p) {
  const glm::vec2 c = Centre();
  const glm::vec2 output = Output(p, c, min, max);
  if (frame) {
    // Follows the scaled output, not the finger: that same finger 30 away puts the knob 25 from
    // the centre.
    const glm::vec2 knob = c + output * max;
    frame->transform().SetPosition({knob.x, knob.y, frame->transform().position().z});
  }
  return output;
}

void GUIJoystick::End() {
  engine::Log::Error("End ----");
  fingerId = -1;
  ResetKnob();
  Post(CommandUp);
}

bool GUIJoystick::HandleInput(VUIInput input) {
  if (input.inputType == VUIInputType::Began) {
    if (!PtInControl(input.position)) return false;
    fingerId = input.fingerId;
    ResetKnob();
    const glm::vec2 output = Steer(input.position);
    Post(CommandDown);
    Post(CommandMove, output);
    return true;
  }
  if (input.fingerId != fingerId) return false;
  if (input.inputType == VUIInputType::Ended) {
    fingerId = -1;
    ResetKnob();
    Post(CommandUp);
    return true;
  }
  // Any other event of the captured finger lands here, so a Stationary one posts CommandMove too.
  Post(CommandMove, Steer(input.position));
  return true;
}

void GUIJoystick::Update() {
  // Without this the stick would keep its last output until the HUD forces a release.
  if (fingerId == -1 || !VUITouchCancel::Canceled(fingerId)) return;
  fingerId = -1;
  ResetKnob();
  Post(CommandUp);
}

void GUIJoystick::Reflect(engine::TypeInfo<GUIJoystick>& t) {
  t.Base<VUIControlImpl>()
      .Field("min", &GUIJoystick::min)
      .Field("max", &GUIJoystick::max)
      .Field("frame", &GUIJoystick::frame)
      .Field("fingerId", &GUIJoystick::fingerId);
}
