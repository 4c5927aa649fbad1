#pragma once
// Common ground of the pressable buttons: three looks (normal, pressed, disabled) switched by
// the button's state, and the finger the button follows once a touch began on it.
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "ui_toolkit/input/VUIControlImpl.h"

class VUIButtonBase : public VUIControlImpl {
 public:
  engine::Ref<engine::GameObject> frameNormal;
  engine::Ref<engine::GameObject> framePressed;
  engine::Ref<engine::GameObject> frameDisabled;
  bool disabled = false;
  bool pressed = false;
  int32_t fingerId = -1;  // the captured finger; -1: none

  void SetDisabled(bool value);
  // Hides every look, then shows the one of the current state.
  void UpdateFrame();
  void HideFrame();
  void ShowFrame();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<VUIButtonBase>& t);

 protected:
  void Post(int32_t eventType, float wparam = 0.0f, float lparam = 0.0f) {
    PostEvent(this, eventType, wparam, lparam, nullptr);
  }
  // The finger capture of the tap buttons (toggle, select): a touch-down inside captures its
  // finger, the captured finger's release lets it go. True when the touch is consumed;
  // `tapped` is set when the captured finger was released inside.
  bool TrackTap(const VUIInput& input, bool& tapped);
  // The device took the captured finger away: no release will come for it.
  virtual void OnTouchCanceled(const VUIInput& /*touch*/) { fingerId = -1; }
};
