/*
 * Gathers the select buttons below the object on the first reset only, so buttons created later
 * are not reset.
 */
#include "screens/shop/UtilUIScrollObject.h"

#include "engine/scene/GameObject.h"

void UtilUIScrollObject::ResetButtons() {
  if (!collected_) {
    for (VUIButtonSelect* button : gameObject().GetComponentsInChildren<VUIButtonSelect>(true))
      m_buttons.emplace_back(button);
    collected_ = true;
  }
  for (const engine::Ref<VUIButtonSelect>& button : m_buttons)
    if (button) button->Reset();
}
