#pragma once
// The shop's scrolling lists. A list object holds "ScrollObject" (the rows, with the row
// template "ItemPrefab") and "Scroll" (the scroll area driving it). The weapon and skill
// lists build their rows from the tables when they start; every list loads its icons from
// its on-demand atlas the first time its panel is brought to the origin (the show position
// the scene gives each list panel), so a scene with many tabs does not load every icon at
// start.
#include <cstdint>
#include <string>
#include <vector>

#include "data/conf/WeaponType.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/gestures/VUIScroll.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/sprites/VUITexture.h"

class UtilUIShopList : public engine::Component {
 public:
  static constexpr const char* kMoneySprite = "StatusBarMoneyImg";
  static constexpr const char* kCrystalSprite = "StatusBarCrystalImg";

  engine::Ref<VUITexture> m_VUITextureDynamic;  // the atlas the icons are loaded from
  int32_t m_pageCount = 0;                      // grid rows built
  engine::Ref<VUIScroll> m_scroll;
  std::vector<std::string> m_iconNameList;                 // icon frames to load
  std::vector<engine::Ref<VUIMeshSprite>> m_iconMeshList;  // icon sprites to rebuild once loaded
  bool m_loadPic = false;

  // Loads the icons in the first frame the list stands at the origin.
  void Update() override { LoadTexture(); }
  void LoadTexture();

  static void Reflect(engine::TypeInfo<UtilUIShopList>& t);

 protected:
  // The row template "ScrollObject/ItemPrefab"; null, logged, when the scene lacks it.
  engine::GameObject* RowTemplate() const;
  // A copy of the template named `key`, beside it, at local (x, y, 0) of the two-column grid.
  static engine::GameObject* AddRow(engine::GameObject& rowTemplate, const std::string& key, int index,
                                    float rowHeight);
  // The icon of a row: its frame set, remembered for the loading, tinted, rebuilt.
  void SetRowIcon(engine::GameObject& row, const std::string& frame, bool locked);
  // Removes the template and sets the page count and the vertical scroll of `rows` rows.
  void FinishGrid(engine::GameObject& rowTemplate, int rows, float rowHeight);
};

// The grid of the weapons of one kind, in the order of the tables (money prices first).
class UtilUIShopSkill : public UtilUIShopList {
 public:
  WeaponType type = WeaponType::Knife;

  void Start() override;

  static void Reflect(engine::TypeInfo<UtilUIShopSkill>& t) {
    t.Base<UtilUIShopList>().Field("type", &UtilUIShopSkill::type, "the kind of weapon listed");
  }
};

// The grid of the skills, in the order of the skill table.
class UtilUIShopSkills : public UtilUIShopList {
 public:
  void Start() override;

  static void Reflect(engine::TypeInfo<UtilUIShopSkills>& t) { t.Base<UtilUIShopList>(); }
};

// Lists that only load icons: their rows, where there are any, are scene data.
class UtilUIShopArmors : public UtilUIShopList {
 public:
  static void Reflect(engine::TypeInfo<UtilUIShopArmors>& t) { t.Base<UtilUIShopList>(); }
};

class UtilUIShopColdWeapons : public UtilUIShopList {
 public:
  WeaponType type = WeaponType::Knife;
  std::string coldWeaponName;

  static void Reflect(engine::TypeInfo<UtilUIShopColdWeapons>& t) {
    t.Base<UtilUIShopList>()
        .Field("type", &UtilUIShopColdWeapons::type)
        .Field("coldWeaponName", &UtilUIShopColdWeapons::coldWeaponName);
  }
};

class UtilUIShopItems : public UtilUIShopList {
 public:
  static void Reflect(engine::TypeInfo<UtilUIShopItems>& t) { t.Base<UtilUIShopList>(); }
};
