#pragma once
// The shop's weapon upgrade panel "VUIControl/WeaponUpGrade": an owned weapon is improved on
// four tracks (attack, fire speed, magazine, reload), each from level 0 to 8. Steps are added
// and removed freely while the running total is shown; "Ok" pays the total and writes the
// four levels to the weapon's entry of the save. The panel is a plain object owned by the
// shop screen, whose handler hands it the events of its buttons.
#include <array>
#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/NumericalData.h"
#include "engine/scene/GameObject.h"
#include "screens/shop/UIShop.h"
#include "ui_toolkit/input/VUI.h"
#include "ui_toolkit/input/VUIControl.h"
#include "ui_toolkit/text/VUILabel.h"

class UIShop::WeaponUpgradePanel {
 public:
  static constexpr int32_t kMaxLevel = 8;
  static constexpr float kShownX = 13.0f;
  static constexpr float kHiddenX = -500.0f;
  static constexpr const char* kRefused = "OVER LEVEL OR NO MONEY!";

  std::string weaponName;      // designer name of the weapon on the panel
  int32_t CurrentMoney = 0;    // the saved money when the panel was last opened
  int32_t TotalCostMoney = 0;  // the steps added and not yet committed; the sum of Costs
  engine::Ref<VUILabel> CurrentMoneyLabel;
  engine::Ref<VUILabel> TotalCostVUILabel;
  glm::vec4 Levels{0.0f};         // the saved levels when the panel was opened
  glm::vec4 CurrentLevels{0.0f};  // the working levels
  glm::vec4 Costs{0.0f};          // per track, the steps added and not yet committed
  UIShop* m_UISop;                // the owning screen
  engine::Ref<VUI> m_vui;

  WeaponUpgradePanel(VUI* vui, UIShop* shop);

  void Open(const std::string& weapon);
  // The panel's buttons; true tells the shop to play its click.
  bool HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data);
  // The value of the control's track at `level` into the "Cost" label beside the control.
  void SetPanelText(VUIControl* control, int32_t level);
  // trunc(sum of the saved levels x 0.03125 x 5): 0 to 5.
  static int32_t getStar(const std::string& weapon);
  void Close() {}

  // The texts of a weapon's values at a level; empty where the row has no such entry.
  static std::string AttackText(const NumericalData::Weapon& row, int32_t level);
  static std::string SpeedText(const NumericalData::Weapon& row, int32_t level, const char* unit);
  static std::string CapacityText(const NumericalData::Weapon& row, int32_t level);
  static std::string ReloadText(const NumericalData::Weapon& row, int32_t level);

 private:
  // The track (0 .. 3) whose object "BlockSlider1" .. "BlockSlider4" is the control's parent.
  static std::optional<int> TrackOf(const VUIControl* control);
  // The step cost from `level` to the next on a track; none past the row's entries.
  std::optional<int32_t> StepCost(int track, int32_t level) const;
  std::string ValueText(int track, int32_t level) const;
  // The weapon's numerical upgrade row; null, logged, when the tables give none.
  const NumericalData::Weapon* Row() const;
  engine::GameObject* Part(const std::string& path) const;
  bool Step(VUIControl* control, int track, bool up);
  void ShowTotal();
};
