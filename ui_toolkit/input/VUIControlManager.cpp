/*
 * Ends the climb of events at the top of the tree by handing them to one registered handler, or
 * dropping them when there is none or its object has died.
 */
#include "ui_toolkit/input/VUIControlManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

void VUIControlManager::Initialize() {
  transform().SetLocalPosition(glm::vec3(0.0f));
  transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform().SetLocalScale(glm::vec3(1.0f));
}

void VUIControlManager::SetHandler(VUIHandler* handler) {
  // A null handler also casts to null, so passing null clears the handler without the error.
  auto* object = dynamic_cast<engine::Object*>(handler);
  if (handler && !object) {
    engine::Log::Error("VUIControlManager::SetHandler: the handler is not an engine object; events stay undelivered");
    handler = nullptr;
  }
  handler_ = handler;
  handlerObject_ = object;
}

void VUIControlManager::HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam,
                                    engine::Object* data) {
  if (VUIHandler* h = handler()) h->HandleEvent(control, eventType, wparam, lparam, data);
}
