#pragma once
// The five states of the run scene's UI: the menu, the run's HUD, the weapon shop, the
// currency bank and the options panel. Each decides on a control event by the control's
// object name and the event code; the first matching test acts.
#include <cstdint>
#include <functional>
#include <string>

#include "levels/dash/ui/UILevel.h"

class UtilUIShopWeapons;
class UIMessagePanel;
class UtilUIIAP;

// A state that leaves after its panel's animation: a leave request plays the panel's
// "PanelUP" clip and switches to `nextState` 0.5 s of game time later.
class UILevel::ChangeState : public UILevelFSM::State {
 public:
  static constexpr float kChangeTime = 0.5f;

  explicit ChangeState(UILevel& level) : uiLevel(level) {}
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;

  UILevel& uiLevel;
  bool isChanged = false;
  float changeTime = kChangeTime;
  UILevelStateType nextState = UILevelStateType::MENU;
  std::function<void()> exitDelegate;

 protected:
  // Sets the next state and starts the panel's leave.
  void Leave(UILevelStateType next, engine::GameObject* panel);
  // Logs "PanelUP" and selects `nextState`.
  void SwitchToNext();
};

class UILevel::MenuState : public UILevelFSM::State {
 public:
  explicit MenuState(UILevel& level) : uiLevel(level) {}
  void OnEnter() override;
  void OnExit() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  UILevel& uiLevel;
};

class UILevel::GameState : public UILevelFSM::State {
 public:
  explicit GameState(UILevel& level) : uiLevel(level) {}
  void OnEnter() override;
  void OnExit() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  UILevel& uiLevel;
};

class UILevel::ShopState : public UILevel::ChangeState {
 public:
  explicit ShopState(UILevel& level);
  void OnEnter() override;
  void OnExit() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  engine::Ref<UtilUIShopWeapons> utilUIShopWeapons;
  engine::Ref<UIMessagePanel> uiMessagePanel;
  int32_t currentSelectedId = 0;      // the weapon id of the selected row; 0 = none
  int32_t currentSelectedItemId = 1;  // the item slot equipping fills: 1 slot 2, 2 slot 3

 private:
  void SelectRow(const std::string& rowName);
  void Buy();
  void Equip();
  void UnlockSlot();
  void ShowMessage(int index);
  void HideMessage();
  void RefreshCounters();
  void RedrawSlots();
};

class UILevel::IapState : public UILevel::ChangeState {
 public:
  static constexpr float kGrantTimeOut = 90.0f;
  static constexpr int32_t kFreeOffer = 100;

  explicit IapState(UILevel& level);
  void OnEnter() override;
  void OnExit() override;
  void OnUpdate(float deltaTime) override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  int32_t purchasetype = -1;  // the entry of the pending grant
  bool purchaseKey = false;   // a grant is pending
  float purchaseOutTime = 0.0f;
  engine::Ref<UtilUIIAP> utilUIIAP;
  int32_t currentSelectedId = 0;

 private:
  void StartGrant();
  void PollGrant(float deltaTime);
  void Credit(int32_t entry);
  void DropGrant();
  void ShowIndicator();
  void HideIndicator();
};

class UILevel::OptionState : public UILevelFSM::State {
 public:
  explicit OptionState(UILevel& level) : uiLevel(level) {}
  void OnEnter() override;
  void OnExit() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  UILevel& uiLevel;
};

// The volume sliders of the options panel and of the pause board: a move stores the option and
// sets the volume, the release writes the save. True when the event was one of theirs.
bool HandleVolumeSlider(const std::string& name, int32_t eventType, float wparam);
