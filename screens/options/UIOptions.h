#pragma once
// The campaign's options screen "Options": music, sound and joystick sliders that take effect
// while dragged and reach the save on release, the store and support pages, the credits and
// help pages, and the top bar.
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "screens/frame/UIScreenFrame.h"

class UIOptions : public UIScreenFrame {
 public:
  static constexpr const char* kSupportQuery = "game=qrt&version=1.0";

  engine::Ref<engine::GameObject> UIBlockObj;  // shields the screen while the top bar menu is open

  void Start() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  static void Reflect(engine::TypeInfo<UIOptions>& t) {
    t.Field("UIBlockObj", &UIOptions::UIBlockObj, "shown while the top bar menu is open");
  }

 private:
  // Pushes "Options" on the history and fades: "Shop", targets containing "MissionConfirm"
  // and "SuitUp" through "Loading", the rest straight. A scene not of the build does nothing.
  bool SwitchScene(const std::string& scene);
  // Sets a slider from a saved option (0 .. 100).
  void ShowOption(const char* sliderPath, int option);
};
