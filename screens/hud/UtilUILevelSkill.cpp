/*
 * Polls the skill's charges after the base button's update and starts the skill on the button's
 * own click. Both paths go through Skill(), which keeps the component once found and searches
 * again while there is none.
 */
#include "screens/hud/UtilUILevelSkill.h"

#include <string>

#include "data/GameMain.h"

BufBase* UtilUILevelSkill::Skill() {
  if (!bufBase && GameMain::CurrentPlayer) bufBase = GameMain::CurrentPlayer->GetComponent<BufBase>();
  return bufBase.get();
}

void UtilUILevelSkill::Update() {
  VUIButtonClick::Update();
  ShowCharges();
}

void UtilUILevelSkill::PostEvent(VUIControl* control, int32_t eventType, float wparam, float lparam,
                                 engine::Object* data) {
  // The skill starts before the base class passes the event on, so whoever receives the click
  // already sees the charges left after it.
  if (control == this && eventType == CommandClick) {
    if (BufBase* skill = Skill()) skill->Active();
    ShowCharges();
  }
  VUIButtonClick::PostEvent(control, eventType, wparam, lparam, data);
}

void UtilUILevelSkill::ShowCharges() {
  const BufBase* skill = Skill();
  const int32_t charges = skill ? skill->nums : 0;
  // The initial -1 lets a first count of 0 be written. Without a label the count is not recorded,
  // so a label set later still gets its text.
  if (charges == shownCharges_ || !SkillNumber) return;
  shownCharges_ = charges;
  SkillNumber->SetText(std::to_string(charges));
}

void UtilUILevelSkill::Reflect(engine::TypeInfo<UtilUILevelSkill>& t) {
  t.Base<VUIButtonClick>()
      .Field("SkillNumber", &UtilUILevelSkill::SkillNumber, "the label showing the charges left")
      .Field("bufBase", &UtilUILevelSkill::bufBase, "the player's skill; found on the current player when unset");
}
