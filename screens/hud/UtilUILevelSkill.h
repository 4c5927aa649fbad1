#pragma once
// The HUD's skill button: a click starts the current player's skill (its first timed skill
// component), which spends a charge unless the skill is cooling down or has none left; the
// button's label shows the charges left. The click still goes on up to the scene's UI.
#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/skills/BufBase.h"
#include "ui_toolkit/controls/VUIButtonClick.h"
#include "ui_toolkit/text/VUILabel.h"

class UtilUILevelSkill : public VUIButtonClick {
 public:
  // The charges label.
  engine::Ref<VUILabel> SkillNumber;
  // The current player's skill; looked up until the player has one (a mission attaches it
  // while the level is being built).
  engine::Ref<BufBase> bufBase;

  void Update() override;
  void PostEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  static void Reflect(engine::TypeInfo<UtilUILevelSkill>& t);

 private:
  BufBase* Skill();
  void ShowCharges();
  int32_t shownCharges_ = -1;
};
