#pragma once
// The developer screen of the legacy touch UI: two click buttons and an image, every control
// event written to the log, and the mean frame rate since start in a text label.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "legacy_ui/ui/UIHandler.h"
#include "legacy_ui/ui/UIImage.h"
#include "legacy_ui/ui/UIManager.h"
#include "legacy_ui/ui/buttons/UIClickButton.h"

class Test2DUI : public engine::Component, public UIHandler {
 public:
  enum ControlId {
    ClickButton01 = 0,
    PushButton01 = 1,
    SelectButton01 = 2,
    SelectButton02 = 3,
    WheelButton01 = 4,
    JoystickButton01 = 5,
    Image01 = 6,
    Block01 = 7,
    Move01 = 8,
    Zoom01 = 9
  };

  void Start() override;
  void Update() override;
  void OnGUI() override;
  void HandleEvent(UIControl& control, int command, float wparam, float lparam) override;

  // "FPS " and the frames counted over the seconds summed; 0 before any time has passed.
  std::string FpsText() const;

  static void Reflect(engine::TypeInfo<Test2DUI>& t);

  engine::Ref<UIManager> m_UIManager;
  std::vector<std::shared_ptr<engine::Material>> m_Material;
  float m_TotalTime = 0.0f;
  int m_TotalFrame = 0;
  std::shared_ptr<UIClickButton> m_click_button01;
  // A click button, whatever its name says.
  std::shared_ptr<UIClickButton> m_push_button01;
  std::shared_ptr<UIImage> m_image01;
};
