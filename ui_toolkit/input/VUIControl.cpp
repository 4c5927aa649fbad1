/*
 * Default control behaviour: touches pass through unconsumed and events climb one parent at a
 * time.
 */
#include "ui_toolkit/input/VUIControl.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui_toolkit/input/VUIContainer.h"

bool VUIControl::HandleInput(VUIInput /*input*/) { return false; }

void VUIControl::PostEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) {
  engine::Transform* parent = transform().parent();
  if (!parent) return;
  // Only the direct parent is asked, so a plain object in between stops the event.
  if (auto* container = parent->gameObject().GetComponent<VUIContainer>())
    container->HandleEvent(control, eventType, wparam, lparam, data);
}
