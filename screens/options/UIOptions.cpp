/*
 * Shows the saved volumes on their sliders, stores slider moves and routes the buttons to other
 * screens. Options are kept as 0 to 100 while sliders and the audio manager use fractions, so
 * values are converted both ways. Moving a volume slider changes the save object and the volume at
 * once, but Save() is called only on release. Screen changes go through SwitchScene, which picks
 * the kind of fade.
 */
#include "screens/options/UIOptions.h"

#include "audio/VAudioManager.h"
#include "data/DataCenter.h"
#include "screens/frame/BrowserPages.h"
#include "screens/frame/UtilUISlider.h"
#include "screens/frame/UtilUIUpdateAttribute.h"

void UIOptions::Start() {
  AttachToRoot();
  const DataSave& save = DataCenter::Save();
  ShowOption("VUIControl/Panel/BarMusic", save.GetOptionMusic());
  ShowOption("VUIControl/Panel/BarSound", save.GetOptionSound());
  // The joystick slider keeps the place the scene gives it.
  FadeIn();
  StartMenuMusic();
}

void UIOptions::ShowOption(const char* sliderPath, int option) {
  engine::GameObject* go = FindUI(sliderPath);
  if (UtilUISlider* slider = go ? go->GetComponent<UtilUISlider>() : nullptr)
    slider->SetSliderRate(static_cast<float>(option) / 100.0f);
}

namespace {

// A knob's fraction as a saved option: 0 .. 100, truncated.
int32_t OptionOf(float fraction) { return static_cast<int32_t>(fraction * 100.0f); }

}  // namespace

void UIOptions::HandleEvent(VUIControl* control, int32_t eventType, float wparam, float, engine::Object*) {
  const std::string& name = NameOf(control);
  DataSave& save = DataCenter::Save();
  const char* sound = kClickSound;
  if (name == "ButtonMusic" && eventType == kClick) {
    // A knob at 0.678 is stored as 67, while the manager gets the full fraction, so the slider can
    // sit slightly lower on the next visit.
    save.SetOptionMusic(OptionOf(wparam));
    VAudioManager::instance()->SetMusicVolume(wparam);
    // Null skips PlayMenuSound at the end, which keeps the move silent; the release branch leaves
    // the click in place.
    sound = nullptr;
  } else if (name == "ButtonMusic" && eventType == kReleased) {
    save.Save();
  } else if (name == "ButtonSound" && eventType == kClick) {
    save.SetOptionSound(OptionOf(wparam));
    VAudioManager::instance()->SetSoundVolume(wparam);
    sound = nullptr;
  } else if (name == "ButtonSound" && eventType == kReleased) {
    save.Save();
  } else if (name == "ButtonJoystick" && eventType == kClick) {
    save.SetOptionJoystick(OptionOf(wparam));
  } else if (name == "ButtonJoystick" && eventType == kReleased) {
    save.Save();
  } else if (name == "Back" && eventType == kClick) {
    SwitchScene("WorldMap");
    sound = kBackSound;
  } else if (name == "Function" && HandleTopBarMenu(control, eventType, UIBlockObj.get(), kSlipInThenOut)) {
    return;  // the top bar menu plays its own click
  } else if (name == "Credits" && eventType == kClick) {
    SwitchScene("CreditsAndHelp");
    // Read by UICreditsAndHelp::Start to pick the panel; it is set even when the switch is
    // refused.
    DataCenter::State().CreditsOrHowTo = 0;
  } else if (name == "HowTo" && eventType == kClick) {
    SwitchScene("CreditsAndHelp");
    DataCenter::State().CreditsOrHowTo = 1;
  } else if (name == "Review" && eventType == kClick) {
    BrowserPages::OpenStoreListing();
  } else if (name == "Support" && eventType == kClick) {
    BrowserPages::OpenSupport(kSupportQuery);
  } else if (const char* scene = TopBarScene(name); scene && eventType == kClick) {
    SwitchScene(scene);
  } else if ((name == "Achievements" || name == "Rank") && eventType == kClick) {
    // Nothing behind these yet; the press still sounds.
  } else {
    return;
  }
  if (sound) PlayMenuSound(sound);
}

bool UIOptions::SwitchScene(const std::string& scene) {
  // "Shop" and "SuitUp" must match whole, but any scene name that contains "MissionConfirm" goes
  // through the loading screen.
  const bool throughLoading = scene == "Shop" || scene.find("MissionConfirm") != std::string::npos || scene == "SuitUp";
  // A refused fade returns here, before "Options" is recorded as the last scene.
  if (!(throughLoading ? FadeThroughLoading(scene) : FadeStraight(scene))) return false;
  UtilUIUpdateAttribute::SetLastScene("Options");
  return true;
}
