/*
 * Shows one of two panels and routes the screen's buttons. The choice comes from
 * DataCenter::State().CreditsOrHowTo, which UIOptions sets and Start reads once: 0 for credits, 1
 * for help. "Back" and "Options" return without recording a last scene, while top bar scenes go
 * through SwitchSceneBackToOptions, which does record one.
 */
#include "screens/options/UICreditsAndHelp.h"

#include "data/DataCenter.h"
#include "screens/frame/ScreenTools.h"
#include "screens/frame/UtilUIUpdateAttribute.h"

void UICreditsAndHelp::Start() {
  StartFrame();
  engine::GameObject* credits = FindUI("VUIControl/Panel/Credits");
  engine::GameObject* help = FindUI("VUIControl/Panel/Help");
  const int choice = DataCenter::State().CreditsOrHowTo;
  // Any other choice leaves both panels as the scene has them.
  if (choice != 0 && choice != 1) return;
  if (credits) SetActiveRecursively(*credits, choice == 0);
  if (help) SetActiveRecursively(*help, choice == 1);
}

void UICreditsAndHelp::HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) {
  const std::string& name = NameOf(control);
  const char* sound = kClickSound;
  if (name == "Back" && eventType == kClick) {
    SwitchScene("Options");
    sound = kBackSound;
  } else if ((name == "Achievements" || name == "Rank") && eventType == kClick) {
    // Nothing behind these yet; the press still sounds.
  } else if (name == "Options" && eventType == kClick) {
    // Tested before TopBarScene, so this name takes the plain switch and "Options" is not recorded
    // as its own way back.
    SwitchScene("Options");
  } else if (const char* scene = TopBarScene(name); scene && eventType == kClick) {
    SwitchSceneBackToOptions(scene);
  } else if (name == "Function" && HandleTopBarMenu(control, eventType, UIBlockObj.get(), kSlipInThenOut)) {
    return;  // the top bar menu plays its own click
  } else {
    return;
  }
  PlayMenuSound(sound);
}

bool UICreditsAndHelp::SwitchScene(const std::string& scene) { return FadeStraight(scene); }

void UICreditsAndHelp::SwitchSceneBackToOptions(const std::string& scene) {
  // A refused scene leaves the last-scene record untouched.
  if (SwitchScene(scene)) UtilUIUpdateAttribute::SetLastScene("Options");
}
