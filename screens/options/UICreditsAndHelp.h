#pragma once
// The credits and help screen "CreditsAndHelp": shows the credits or the help panel, chosen by
// the options screen's button that led here, and returns to the options screen.
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "screens/frame/UIScreenFrame.h"

class UICreditsAndHelp : public UIScreenFrame {
 public:
  engine::Ref<engine::GameObject> UIBlockObj;  // shields the screen while the top bar menu is open

  void Start() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  static void Reflect(engine::TypeInfo<UICreditsAndHelp>& t) {
    t.Field("UIBlockObj", &UICreditsAndHelp::UIBlockObj, "shown while the top bar menu is open");
  }

 private:
  // Fades straight to `scene`, pushing nothing; false when the scene is not one of the build.
  bool SwitchScene(const std::string& scene);
  // Fades to `scene` with "Options" as the way back from there.
  void SwitchSceneBackToOptions(const std::string& scene);
};
