#pragma once
// The campaign's shop "Shop": four character tabs, under each a row of category tabs with a
// scrolling list of entries, a show window with the details and the price of the selected
// entry, the Buy button that pays with money or crystals and records the purchase, the
// weapon upgrade panel for weapons already owned, the top bar and the shop's medal check.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/DataSave.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "screens/frame/UIScreenFrame.h"

class UIShop : public UIScreenFrame {
 public:
  class WeaponUpgradePanel;

  static constexpr const char* kSceneName = "Shop";
  static constexpr const char* kDefaultEntry = "W_SubmachineGun00";

  int32_t m_charactorIndex = 1;                 // the character of the current character tab
  std::string m_equipmentName = kDefaultEntry;  // the key of the selected entry
  engine::Ref<engine::GameObject> UIBlockObj;   // shields the screen while the top bar menu is open
  engine::Ref<engine::Transform> m_currentBtn;  // the selected entry's object
  std::unique_ptr<WeaponUpgradePanel> m_weaponUpgradePanel;

  UIShop();
  ~UIShop() override;

  void Start() override;
  void HandleEvent(VUIControl* control, int32_t eventType, float wparam, float lparam, engine::Object* data) override;

  // Takes the selected entry from the current character tab, its current category tab and
  // that category's list. False, logged, when the scene lacks one of them.
  bool RefreshCurrentEquipmentAndCharactor();
  // The show window for the entry `m_equipmentName`, by kind.
  void UpdateWeaponInfoInShowWindow();
  void UpdateArmorInfoInShowWindow();
  void UpdateItemInfoInShowWindow();
  void UpdateSkillInfoInShowWindow();
  // The weapon stats panel at level 0, shown.
  void UpdateWeaponsInfo(const std::string& weapon);
  void CloseWeaponsInfo();
  // "LV " + each character's level on the character tabs' level marks.
  void InitalLevelText();
  void CloseLevelText();
  void ShowWeaponUpgradePanel();
  void HideWeaponUpgradePanel();
  void ShowSkillUpgradePanel();
  void HideSkillUpgradePanel();
  void UpdateCurrentBtn() {}

  static void Reflect(engine::TypeInfo<UIShop>& t) {
    t.Field("m_charactorIndex", &UIShop::m_charactorIndex)
        .Field("m_equipmentName", &UIShop::m_equipmentName)
        .Field("UIBlockObj", &UIShop::UIBlockObj, "shown while the top bar menu is open");
  }

 private:
  // Fades straight to `scene` and pushes the shop on the history; nothing for the shop itself.
  void SwitchScene(const std::string& scene);
  // The purchase of the selected entry; false when the balance does not cover it (nothing
  // paid, saved or played).
  bool Purchase();
  // Pays `price` in crystals (`crystals` true) or money from the save; false when short.
  static bool Pay(int32_t price, bool crystals);
  // The armour and item windows and purchases share everything but their table and counts.
  template <class Info>
  void UpdateGoodsInfoInShowWindow();
  // Nothing for a key the table lacks; false when the goods are not for sale yet or the
  // balance does not cover them.
  template <class Info>
  std::optional<bool> BuyGoods();

  engine::GameObject* ShowWindowPart(const char* child) const;
  template <class T>
  T* ShowWindowComponent(const char* child) const {
    engine::GameObject* go = ShowWindowPart(child);
    return go ? go->GetComponent<T>() : nullptr;
  }
  void ShowPart(const char* child, bool show) const;
  void SetPartText(const char* child, const std::string& text) const;
  void SetPartFrame(const char* child, const std::string& frame) const;
  // The price: the currency's sprite and the amount with "###,###".
  void ShowPrice(int32_t amount, bool crystals) const;
  void SetIconAvailable(bool available) const;
  // "RightBtn/Buy" and its text at their place or out of view.
  void PutBuyButton(bool inView) const;
  void SetBuyText(const char* text) const;
  // Moves an object below "VUIControl" to world x, keeping y and z.
  void MoveToWorldX(const char* path, float x) const;
};
