#pragma once
// The title screen "Entry": applies the saved volumes, starts the menu music on the menu audio
// object that the menus share for the rest of the process, and leads into the run with its
// "Begin" button.
#include <cstdint>
#include <string>

#include "engine/scene/Registry.h"
#include "screens/frame/UIScreenFrame.h"

class UIEntry : public UIScreenFrame {
 public:
  static constexpr int kTargetFrameRate = 60;

  void Start() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  static void Reflect(engine::TypeInfo<UIEntry>&) {}

 private:
  // Fades straight to `scene`; false when the scene is not one of the build.
  bool SwitchScene(const std::string& scene);
};
