#pragma once
// While this component is enabled the shop screen's component is disabled, so the screen's
// input pump stops; disabling it enables the screen again.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "screens/shop/UIShop.h"
#include "ui_toolkit/input/VUI.h"

class UIWeaponGradePanel : public engine::Component {
 public:
  engine::Ref<UIShop> m_UIShop;  // the scene's shop screen, found when this starts
  engine::Ref<VUI> m_vui;

  void Start() override;
  void OnEnable() override { SetShopEnabled(false); }
  void OnDisable() override { SetShopEnabled(true); }

  static void Reflect(engine::TypeInfo<UIWeaponGradePanel>& t) {
    t.Field("m_UIShop", &UIWeaponGradePanel::m_UIShop).Field("m_vui", &UIWeaponGradePanel::m_vui);
  }

 private:
  void SetShopEnabled(bool enabled);
};
