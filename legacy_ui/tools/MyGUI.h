#pragma once
// The prototype mission HUD on the legacy touch UI: a fire stick, left and right run buttons
// (a double tap dodges), jump, weapon change and pause, and the keys W, A, S, D. It steers the
// player's soldier only through the requests every body controller reads. The movement stick,
// its bases and the crouch button are built but never handed to the manager.
#include <memory>
#include <vector>

#include "effects/image/BlurEffect.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "legacy_ui/ui/UIHandler.h"
#include "legacy_ui/ui/UIImage.h"
#include "legacy_ui/ui/UIManager.h"
#include "legacy_ui/ui/buttons/UIClickButton.h"
#include "legacy_ui/ui/buttons/UIJoystickButton.h"
#include "legacy_ui/ui/buttons/UIJoystickNoMoveButton.h"
#include "legacy_ui/ui/buttons/UIPushButton.h"
#include "soldier/controller/PlayerContral.h"

class MyGUI : public engine::Component, public UIHandler {
 public:
  enum m_ControlId {
    Joystick_Back1 = 0,
    Joystick_Back2 = 1,
    Joystick_left = 2,
    Joystick_right = 3,
    Button_weapon = 4,
    Jump = 5,
    Kneel = 6,
    Pause = 7,
    LeftButton = 8,
    RightButton = 9
  };

  void Start() override;
  void Update() override;
  void HandleEvent(UIControl& control, int command, float wparam, float lparam) override;

  void HandleJump();
  void HandleKneel();
  // Direction in radians [0, 2 pi) and distance in pixels of the movement stick.
  void HandleJoystickLeft(float wparam, float lparam);
  // The same for the fire stick: fire to one side and lean the aim up or down.
  void HandleJoystickRight(float wparam, float lparam);
  void ChangeWeapon();

  static void Reflect(engine::TypeInfo<MyGUI>& t);

  std::shared_ptr<UIJoystickButton> m_joystick_left;
  std::shared_ptr<UIJoystickNoMoveButton> m_joystick_right;
  std::shared_ptr<UIImage> m_joystick_Back1;
  std::shared_ptr<UIImage> m_joystick_Back2;
  std::shared_ptr<UIClickButton> m_change_weapon;
  std::shared_ptr<UIClickButton> m_pause;
  std::shared_ptr<UIClickButton> m_button_jump;
  std::shared_ptr<UIClickButton> m_button_kneel;
  std::shared_ptr<UIPushButton> m_left_push;
  std::shared_ptr<UIPushButton> m_right_push;
  std::vector<std::shared_ptr<engine::Material>> m_Material{nullptr, nullptr};
  engine::Ref<UIManager> m_UIManager;
  engine::Ref<PlayerContral> playerContral;
  engine::Ref<BlurEffect> blurEffect;
  float JumpAngle = 90.0f;
  float DodgeAngle = 90.0f;
  bool isActive = true;
  float m_wparam = 0.0f;
  float m_lparam = 0.0f;
  float lastTimeLeft = 0.0f;
  float lastTimeRight = 0.0f;

 private:
  void BuildControls();
  void Request(ContralBase::STATE_CONTRAL state);
  void Orient(ContralBase::ORIENT orient);
  void HandleRunButton(int command, ContralBase::ORIENT side, float& lastTime);
};
