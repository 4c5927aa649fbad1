/*
 * Draws three bars through one shared routine and brings two buttons back into use. Both entry
 * points are registered as messages, so they can be called by name. The bars and buttons are
 * references filled through reflection, and a missing one is passed over without an error.
 */
#include "screens/briefing/UtilMissionConfirmCharacterDetails.h"

#include "screens/briefing/CharacterBars.h"
#include "screens/frame/ScreenTools.h"
#include "ui_toolkit/controls/VUIButtonClick.h"

void UtilMissionConfirmCharacterDetails::RefreshCharacterDetails() {
  // Equal values give a ratio of 1, so each bar gets its full width.
  for (engine::GameObject* bar : {m_hp.get(), m_exp.get(), m_speed.get()})
    UpdateBar(bar ? &bar->transform() : nullptr, 100.0f, 100.0f);
}

void UtilMissionConfirmCharacterDetails::UpdateBar(engine::Transform* barTransform, float a, float b) {
  if (!barTransform) return;
  engine::GameObject& bar = barTransform->gameObject();
  // b must not be 0. With a = 25 and b = 100, a full width of 200 becomes 50.
  character_bars::SetWidth(bar, character_bars::FullWidth(bar) * a / b, kRightCapFrom);
}

void UtilMissionConfirmCharacterDetails::NextOk() {
  for (engine::GameObject* button : {m_leftBtn.get(), m_rightBtn.get()}) {
    if (!button) continue;
    SetActiveRecursively(*button, true);
    // Only a click component on the button object itself is reset; a button without one is still
    // switched on.
    if (auto* click = button->GetComponent<VUIButtonClick>()) click->Reset();
  }
}

void UtilMissionConfirmCharacterDetails::Reflect(engine::TypeInfo<UtilMissionConfirmCharacterDetails>& t) {
  t.Field("m_hp", &UtilMissionConfirmCharacterDetails::m_hp, "the hit-point bar")
      .Field("m_exp", &UtilMissionConfirmCharacterDetails::m_exp, "the experience bar")
      .Field("m_speed", &UtilMissionConfirmCharacterDetails::m_speed, "the speed bar")
      .Field("m_leftBtn", &UtilMissionConfirmCharacterDetails::m_leftBtn, "the panel's left button")
      .Field("m_rightBtn", &UtilMissionConfirmCharacterDetails::m_rightBtn, "the panel's right button")
      .Field("m_HpMax", &UtilMissionConfirmCharacterDetails::m_HpMax)
      .Field("m_HPRecover", &UtilMissionConfirmCharacterDetails::m_HPRecover)
      .Field("m_Speed", &UtilMissionConfirmCharacterDetails::m_Speed)
      .Message("RefreshCharacterDetails", &UtilMissionConfirmCharacterDetails::RefreshCharacterDetails)
      .Message("NextOk", &UtilMissionConfirmCharacterDetails::NextOk);
}
