#pragma once
// The top of a screen's control tree, on "VUIControl": hands every event that bubbles up to
// it to the screen's handler.
#include "engine/scene/Object.h"
#include "ui_toolkit/input/VUIContainer.h"
#include "ui_toolkit/input/VUIHandler.h"

class VUIControlManager : public VUIContainer {
 public:
  // Puts the tree's top at the root's origin, unrotated and unscaled.
  void Initialize();
  // One handler per root; a later call replaces the earlier one. The handler must be an
  // engine object (a screen component); anything else is refused with an error.
  void SetHandler(VUIHandler* handler);
  VUIHandler* handler() const { return handlerObject_ ? handler_ : nullptr; }

  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  static void Reflect(engine::TypeInfo<VUIControlManager>& t) { t.Base<VUIContainer>(); }

 private:
  // The handler is used only while the object behind it lives.
  VUIHandler* handler_ = nullptr;
  engine::Ref<engine::Object> handlerObject_;
};
