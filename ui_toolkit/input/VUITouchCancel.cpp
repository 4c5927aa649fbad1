/*
 * Looks up cancelled touches in the device's own list, which still holds what the UI snapshot
 * drops, and can rebuild one as a release.
 */
#include "ui_toolkit/input/VUITouchCancel.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui_toolkit/input/VUI.h"

namespace {
const engine::Touch* FindCanceled(int32_t fingerId) {
  // -1 stands for no finger, so it never matches a touch.
  if (fingerId == -1) return nullptr;
  for (const engine::Touch& touch : engine::Input::touches())
    if (touch.fingerId == fingerId && touch.phase == engine::TouchPhase::Canceled) return &touch;
  return nullptr;
}
}  // namespace

bool VUITouchCancel::Canceled(int32_t fingerId) { return FindCanceled(fingerId) != nullptr; }

std::optional<VUIInput> VUITouchCancel::CanceledTouch(int32_t fingerId, engine::Transform& control) {
  const engine::Touch* touch = FindCanceled(fingerId);
  if (!touch) return std::nullopt;
  glm::vec2 position = touch->position;
  // Starts at the control itself and stops at the nearest root; without a camera there the
  // position stays in device pixels.
  for (engine::Transform* t = &control; t; t = t->parent()) {
    if (VUI* root = t->gameObject().GetComponent<VUI>()) {
      if (const std::optional<glm::vec2> p = root->ToUIUnits(position)) position = *p;
      break;
    }
  }
  return VUIInput{fingerId, VUIInputType::Ended, position};
}
