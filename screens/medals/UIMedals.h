#pragma once
// The campaign's medals screen "Medals": every medal of the table in a two-row grid that
// scrolls sideways, the locked ones drawn grey, and a detail window for the medal last
// touched. It only shows the medals' state; the prompt unlocks and announces them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "screens/frame/UIScreenFrame.h"

class UIMedals : public UIScreenFrame {
 public:
  static constexpr const char* kSceneName = "Medals";

  engine::Ref<engine::GameObject> UIBlockObj;                 // shields the screen while the top bar menu is open
  engine::Ref<engine::Transform> m_medalShowWindowTransform;  // "VUIControl/MedalShowWindow"
  engine::Ref<engine::GameObject> m_medalScroll;              // "VUIControl/Medals"
  std::shared_ptr<engine::Material> GrayMaterial;             // not read by the screen

  void Start() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  // Builds the grid of every medal.
  void UpdateMedalScroll();
  // The detail window for the medal with that 1-based index.
  void UpdateMedalShowWindow(int index);

  static void Reflect(engine::TypeInfo<UIMedals>& t) {
    t.Field("UIBlockObj", &UIMedals::UIBlockObj, "shown while the top bar menu is open")
        .Field("GrayMaterial", &UIMedals::GrayMaterial, "kept for the scene; the grey cells are tinted sprites");
  }

 private:
  // Fades straight to `scene` and pushes this screen on the history; nothing for this screen.
  void SwitchScene(const std::string& scene);
};
