#pragma once
// The campaign's hub between missions "Base": the way to the briefing, the medals, the
// statistics, the shop, the options and the bank, and back to the screen before it.
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "screens/frame/UIScreenFrame.h"

class UIBase : public UIScreenFrame {
 public:
  static constexpr const char* kSceneName = "Base";

  engine::Ref<engine::GameObject> UIBlockObj;  // shields the hub while the top bar menu is open

  void Start() override { StartFrame(); }
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  // Fades straight to `scene` (never through "Loading"); nothing for no scene or the hub
  // itself. True when the fade started.
  bool SwitchScene(const std::string& scene);

  static void Reflect(engine::TypeInfo<UIBase>& t) {
    t.Field("UIBlockObj", &UIBase::UIBlockObj, "shown while the top bar menu is open");
  }
};
