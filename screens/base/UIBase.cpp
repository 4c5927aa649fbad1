#include "screens/base/UIBase.h"

#include "screens/frame/UtilUIUpdateAttribute.h"

namespace {

// The hub's buttons that lead on, and where; each leaves "Base" on the history.
struct Way {
  const char* control;
  const char* scene;
};
constexpr Way kWays[] = {{"Suitup", "MissionConfirm"}, {"Medals", "Medals"}, {"Score", "Score"},    {"VMarket", "IAP"},
                         {"Dailies", "Medals"},        {"Shop", "Shop"},     {"Options", "Options"}};

}  // namespace

void UIBase::HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) {
  const std::string& name = NameOf(control);
  if (name == "Function" && HandleTopBarMenu(control, eventType, UIBlockObj.get(), kSlipOutThenIn)) return;
  if (eventType != kClick) return;
  const char* sound = kClickSound;
  if (name == "Back") {
    FadeToLastScene();
    sound = kBackSound;
  } else if (name == "Base" || name == "Achievements" || name == "Rank") {
    // The hub itself, or nothing behind the button yet; the press still sounds.
  } else {
    const Way* way = nullptr;
    for (const Way& w : kWays)
      if (name == w.control) way = &w;
    if (!way) return;
    if (SwitchScene(way->scene)) UtilUIUpdateAttribute::SetLastScene(kSceneName);
  }
  PlayMenuSound(sound);
}

bool UIBase::SwitchScene(const std::string& scene) {
  if (scene.empty() || scene == kSceneName) return false;
  return FadeStraight(scene);
}
