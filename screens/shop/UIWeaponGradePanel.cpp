/*
 * Start plays the fade-in, where the scene has one, and looks up the shop; from then on
 * SetShopEnabled can switch that shop's component off and on.
 */
#include "screens/shop/UIWeaponGradePanel.h"

#include "engine/scene/World.h"
#include "ui_toolkit/controls/VUIFade.h"

void UIWeaponGradePanel::Start() {
  m_vui = VUI::Instance("VUI");
  if (m_vui)
    if (engine::Transform* fade = m_vui->transform().Find("VUIControl/Fade"))
      if (auto* f = fade->gameObject().GetComponent<VUIFade>()) f->FadeIn();
  m_UIShop = engine::FindObjectOfType<UIShop>();
}

void UIWeaponGradePanel::SetShopEnabled(bool enabled) {
  // Before its start the panel knows no shop.
  if (m_UIShop) m_UIShop->SetEnabled(enabled);
}
