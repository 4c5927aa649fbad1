/*
 * Sorts the touches of one finger into drag, quick tap and double tap. Each touch-down first
 * updates doubleClickOn and m_beginTime, and that result then steers the moves and the release of
 * the captured finger. The flag outlives the release and is decided again at the next touch-down.
 * While it is set, the follower object goes to the finger and returns to the control's centre at
 * the end.
 */
#include "ui_toolkit/gestures/VUIMoveDoubleClick.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "ui_toolkit/gestures/DragFinger.h"
#include "ui_toolkit/input/VUITouchCancel.h"

namespace {
constexpr float kDoubleTapWindow = 0.4f;
constexpr float kQuickTap = 0.2f;
}  // namespace

void VUIMoveDoubleClick::PlaceFrameAt(glm::vec2 p) {
  if (frame) frame->transform().SetPosition({p.x, p.y, 0.0f});
}

void VUIMoveDoubleClick::ReturnFrame() {
  if (!frame) return;
  const glm::vec3 c = transform().position();
  frame->transform().SetPosition({c.x, c.y, frame->transform().position().z});
}

bool VUIMoveDoubleClick::HandleInput(VUIInput input) {
  const float now = engine::Time::time();
  if (input.inputType == VUIInputType::Began) {
    // Every touch-down counts for the double-tap memory, wherever it lands.
    if (m_beginTime != 0.0f) {
      // m_beginTime stays at the first tap while the window is open. Touch-downs at 1.0, 1.3 and
      // 1.5 s give first tap, double tap, and then a new first tap, because 1.5 is 0.5 s after
      // 1.0.
      if (now - m_beginTime > kDoubleTapWindow) {
        m_beginTime = now;
        doubleClickOn = false;
      } else {
        doubleClickOn = true;
      }
    } else {
      doubleClickOn = false;
      m_beginTime = now;
    }
    if (!PtInControl(input.position)) return false;
    if (doubleClickOn && now - m_beginTime < kDoubleTapWindow) {
      Post(CommandDouleClickBegin);
      PlaceFrameAt(input.position);
    }
    // Closes a drag still held by an earlier finger before the new one is captured.
    if (drag_finger::LetGo(*this)) Post(CommandEnd);
    drag_finger::Capture(*this, input);
    return false;
  }
  if (input.fingerId != fingerId) return false;
  if (input.inputType == VUIInputType::Ended) {
    const bool wasMoving = drag_finger::LetGo(*this);
    if (doubleClickOn) {
      Post(CommandDouleClickEnd);
      ReturnFrame();
    } else if (!wasMoving && now - m_beginTime < kQuickTap) {
      // With doubleClickOn false, the latest touch-down also set m_beginTime, so this measures how
      // long the press lasted: down at 1.0 and up at 1.15 is a click, while up at 1.3 without a
      // drag is left unconsumed.
      Post(CommandClick);
    } else if (wasMoving) {
      Post(CommandEnd);
    } else {
      return false;
    }
    return true;
  }
  if (input.inputType != VUIInputType::Moved || !PtInControl(input.position)) return false;
  const glm::vec2 d = input.position - position;
  if (move) {
    position = input.position;
    if (doubleClickOn) PlaceFrameAt(input.position);
    Post(CommandMove, d.x, d.y);
  } else if (std::abs(d.x) > minX || std::abs(d.y) > minY) {
    // The way to the threshold is swallowed: position jumps to the finger and just CommandBegin is
    // posted, so the first CommandMove counts from here.
    position = input.position;
    move = true;
    Post(CommandBegin);
  }
  return true;
}

void VUIMoveDoubleClick::Update() {
  // A cancelled finger closes what it had open: the drag, and the double-tap follower.
  if (fingerId == -1 || !VUITouchCancel::Canceled(fingerId)) return;
  if (drag_finger::LetGo(*this)) Post(CommandEnd);
  if (doubleClickOn) {
    Post(CommandDouleClickEnd);
    ReturnFrame();
  }
}

void VUIMoveDoubleClick::Reflect(engine::TypeInfo<VUIMoveDoubleClick>& t) {
  t.Base<VUIControlImpl>()
      .Field("minX", &VUIMoveDoubleClick::minX)
      .Field("minY", &VUIMoveDoubleClick::minY)
      .Field("frame", &VUIMoveDoubleClick::frame)
      .Field("fingerId", &VUIMoveDoubleClick::fingerId)
      .Field("position", &VUIMoveDoubleClick::position)
      .Field("move", &VUIMoveDoubleClick::move)
      .Field("doubleClickOn", &VUIMoveDoubleClick::doubleClickOn)
      .Field("m_beginTime", &VUIMoveDoubleClick::m_beginTime);
}
