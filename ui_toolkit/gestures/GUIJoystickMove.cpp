/*
 * Reports the stick vector of one captured finger and lights the left or right half by the sign of
 * its x. The vector comes from GUIJoystick::Output around the owner's position. The four frames
 * are also the memory of which half is lit: Highlight reads their active flags, so ResetFrames has
 * to run before a new touch is judged. Ended and a cancelled touch both put the frames back and
 * post CommandUp.
 */
#include "ui_toolkit/gestures/GUIJoystickMove.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "ui_toolkit/gestures/GUIJoystick.h"
#include "ui_toolkit/input/VUITouchCancel.h"

namespace {
// Each frame is optional; an unset one is skipped here and counts as not shown in Shown.
void Show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
}  // namespace

void GUIJoystickMove::ResetFrames() {
  Show(frameRightNormal, true);
  Show(frameLeftNormal, true);
  Show(frameRightPress, false);
  Show(frameLeftPress, false);
}

void GUIJoystickMove::Highlight(float x) {
  engine::Log::Info(std::to_string(x));
  // A half lights up while its normal frame is still showing, so repeated moves on one side change
  // nothing. With x = -0.5 the left half turns to pressed and the right one back to normal. At x =
  // 0, inside the dead zone, neither branch runs and the last lit half stays lit.
  if (Shown(frameLeftNormal) && x < 0.0f) {
    Show(frameRightNormal, true);
    Show(frameRightPress, false);
    Show(frameLeftNormal, false);
    Show(frameLeftPress, true);
  } else if (x > 0.0f && Shown(frameRightNormal)) {
    Show(frameRightNormal, false);
    Show(frameRightPress, true);
    Show(frameLeftNormal, true);
    Show(frameLeftPress, false);
  }
}

glm::vec2 GUIJoystickMove::OutputOf(glm::vec2 p) const {
  const glm::vec3 c = transform().position();
  return GUIJoystick::Output(p, {c.x, c.y}, min, max);
}

bool GUIJoystickMove::HandleInput(VUIInput input) {
  if (input.inputType == VUIInputType::Began) {
    if (!PtInControl(input.position)) return false;
    fingerId = input.fingerId;
    // Without this, a touch landing in the dead zone could keep a half lit from an earlier finger
    // that was never released.
    ResetFrames();
    const glm::vec2 output = OutputOf(input.position);
    Post(CommandDown, output);
    Highlight(output.x);
    return true;
  }
  if (input.fingerId != fingerId) return false;
  switch (input.inputType) {
    case VUIInputType::Stationary:
      Post(CommandStatic, OutputOf(input.position));
      return false;
    case VUIInputType::Ended:
      fingerId = -1;
      ResetFrames();
      Post(CommandUp);
      return true;
    case VUIInputType::Moved: {
      const glm::vec2 output = OutputOf(input.position);
      Post(CommandMove, output);
      Highlight(output.x);
      return true;
    }
    // Not reached, since Began has returned above.
    case VUIInputType::Began:
      break;
  }
  return false;
}

void GUIJoystickMove::Update() {
  if (fingerId == -1 || !VUITouchCancel::Canceled(fingerId)) return;
  fingerId = -1;
  ResetFrames();
  Post(CommandUp);
}

void GUIJoystickMove::Reflect(engine::TypeInfo<GUIJoystickMove>& t) {
  t.Base<VUIControlImpl>()
      .Field("min", &GUIJoystickMove::min)
      .Field("max", &GUIJoystickMove::max)
      .Field("frameRightNormal", &GUIJoystickMove::frameRightNormal)
      .Field("frameRightPress", &GUIJoystickMove::frameRightPress)
      .Field("frameLeftNormal", &GUIJoystickMove::frameLeftNormal)
      .Field("frameLeftPress", &GUIJoystickMove::frameLeftPress)
      .Field("fingerId", &GUIJoystickMove::fingerId);
}
