/*
 * Keeps one of three frame objects visible according to disabled and pressed, and follows one
 * captured finger by its id. The flags alone redraw nothing, so code that changes them calls
 * UpdateFrame afterwards. Update watches a captured finger for cancellation and hands it to
 * OnTouchCanceled, which subclasses may extend.
 */
#include "ui_toolkit/controls/VUIButtonBase.h"

#include "ui_toolkit/controls/VUIActivation.h"
#include "ui_toolkit/input/VUITouchCancel.h"

void VUIButtonBase::SetDisabled(bool value) {
  disabled = value;
  UpdateFrame();
}

void VUIButtonBase::UpdateFrame() {
  // Hiding comes first so that one object used for two looks ends up visible.
  HideFrame();
  ShowFrame();
}

void VUIButtonBase::HideFrame() {
  VUIActivation::SetActiveTree(frameNormal.get(), false);
  VUIActivation::SetActiveTree(framePressed.get(), false);
  VUIActivation::SetActiveTree(frameDisabled.get(), false);
}

void VUIButtonBase::ShowFrame() {
  // Disabled wins: a button that is both disabled and pressed shows frameDisabled.
  const engine::Ref<engine::GameObject>& frame = disabled ? frameDisabled : pressed ? framePressed : frameNormal;
  VUIActivation::SetActiveTree(frame.get(), true);
}

bool VUIButtonBase::TrackTap(const VUIInput& input, bool& tapped) {
  tapped = false;
  const bool inside = PtInControl(input.position);
  if (input.inputType == VUIInputType::Began) {
    if (!inside) return false;
    fingerId = input.fingerId;
    return true;
  }
  if (input.fingerId != fingerId) return false;
  if (input.inputType == VUIInputType::Ended) {
    fingerId = -1;
    // A release outside is still consumed and ends the capture, but is no tap.
    tapped = inside;
  }
  return true;
}

void VUIButtonBase::Start() { UpdateFrame(); }
void VUIButtonBase::OnEnable() { UpdateFrame(); }
void VUIButtonBase::OnDisable() { HideFrame(); }

void VUIButtonBase::Update() {
  if (fingerId == -1) return;
  if (const std::optional<VUIInput> touch = VUITouchCancel::CanceledTouch(fingerId, transform()))
    OnTouchCanceled(*touch);
}

void VUIButtonBase::Reflect(engine::TypeInfo<VUIButtonBase>& t) {
  t.Base<VUIControlImpl>()
      .Field("frameNormal", &VUIButtonBase::frameNormal)
      .Field("framePressed", &VUIButtonBase::framePressed)
      .Field("frameDisabled", &VUIButtonBase::frameDisabled)
      .Field("disabled", &VUIButtonBase::disabled)
      .Field("pressed", &VUIButtonBase::pressed)
      .Field("fingerId", &VUIButtonBase::fingerId);
}
