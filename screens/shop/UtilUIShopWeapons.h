#pragma once
// The run shop's row of guns and items: one entry per run good of the table, each with its
// price, a bought mark and an equipped mark, above the run's three slots (the gun and two
// items), the description of the selected good and the money and crystal counters. The run
// scene's shop state selects, buys and equips; this widget shows the result.
#include <cstdint>
#include <string>
#include <vector>

#include "data/conf/WeaponType.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "platform/device/CurrencyCounter.h"
#include "ui_toolkit/gestures/VUIScroll.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/sprites/VUITexture.h"
#include "ui_toolkit/text/VUILabel.h"

class UtilUIShopWeapons : public engine::Component, public CurrencyCounter {
 public:
  static constexpr float kRowSpacing = 65.0f;  // UI units between rows and between page stops
  static constexpr float kFirstRowX = 40.0f;   // local x of row 0
  static constexpr float kBorderMargin = 30.0f;
  static constexpr int32_t kExtraPages = 8;

  engine::Ref<VUITexture> m_VUITextureDynamic;  // nothing loads from it: the atlas is always there
  WeaponType type = WeaponType::Knife;          // the kind of goods listed
  int32_t m_pageCount = 0;
  engine::Ref<VUIScroll> m_scroll;
  std::vector<std::string> m_iconNameList;
  std::vector<engine::Ref<VUIMeshSprite>> m_iconMeshList;
  bool m_loadPic = false;
  engine::Ref<VUILabel> decLable;
  engine::Ref<VUILabel> MoneyLabel;
  engine::Ref<VUILabel> CrystalLabel;
  engine::Ref<engine::GameObject> Weapon01Obj;  // the gun slot, child "Icon"
  engine::Ref<engine::GameObject> Weapon02Obj;  // item slot 2
  engine::Ref<engine::GameObject> Weapon03Obj;  // item slot 3
  engine::Ref<engine::GameObject> BuyObj;
  engine::Ref<engine::GameObject> EquipObj;
  std::vector<engine::Ref<engine::GameObject>> Items;  // the rows in list order

  void Start() override;
  void OnEnable() override;

  // The slot icons, then the marks of every row.
  void UpdateWeaponItems();
  // The saved money and crystals, as plain numbers.
  void UpdateMoney() override;
  // The description of the good with that id.
  void UpdateDec(int32_t weaponId);

  static void Reflect(engine::TypeInfo<UtilUIShopWeapons>& t);

 private:
  void GenerateIcon(int32_t index, engine::GameObject& rowTemplate);
  void SetUpScroll(int32_t rows);
  void UpdateItemScroll();
};
