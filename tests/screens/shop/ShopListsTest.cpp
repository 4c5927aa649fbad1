// The shop's lists through the real scene: rows built from the tables in their order and
// two-column places, the page stops, the price sprites and locks, icons loaded the first time
// a list is shown, and a drag that scrolls a list never selecting a row.
#include <gtest/gtest.h>

#include <memory>

#include "screens/shop/UtilUIShopList.h"
#include "tests/screens/shop/ShopFixture.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/gestures/VUIScroll.h"
#include "ui_toolkit/sprites/VUITextureManager.h"

namespace {

class ShopLists : public shop_test::ShopTest {
 protected:
  glm::vec2 Place(const std::string& category, const std::string& key) const {
    const glm::vec3 p = UI(Row(category, key))->transform().localPosition();
    return {p.x, p.y};
  }
  VUIScroll& Scroll(const std::string& category) const { return *UIComponent<VUIScroll>(List(category) + "/Scroll"); }
  static bool Loaded(const std::string& frame) { return VUITextureManager::Instance().CheckFrame(frame); }

  // Two more handguns at the end of the kind's list, priced -1 and -2.
  static void AddHandguns() {
    DataConf& conf = DataCenter::Conf();
    for (int i = 0; i < 2; ++i) {
      auto weapon = std::make_shared<WeaponInfo_KRV>();
      weapon->DWeapons = DesignerData::Weapon{};
      weapon->DWeapons->Name = "W_HandgunExtra" + std::to_string(i);
      weapon->DWeapons->IconName = "Icon_Gun_Handgun2";
      weapon->NWeapon_unlock_level.Cost = -1 - i;
      weapon->NWeapon_unlock_level.UnlockLevel = 1;
      conf.m_weaponInfoMap_KRV.At(WeaponType::Handgun).push_back(weapon);
      conf.m_weaponInfoMapByName_KRV.Add(weapon->DWeapons->Name, weapon);
    }
  }
  // Two more skills with a designer row (shown names of 12 and 8 letters) and one without.
  static void AddSkills() {
    auto& skills = DataCenter::Conf().m_skillInfoMapByName_KRV;
    const std::pair<const char*, const char*> named[] = {{"3090", "Sharpshooter"}, {"3091", "Eightchr"}};
    for (const auto& [id, shown] : named) {
      SkillInfo_KRV skill;
      skill.NASkill.Id = id;
      skill.NASkill.Cost = {1234};
      skill.DASkill = DesignerData::Active_Skill{id, "Skill_1", shown, ""};
      skills.Add(id, skill);
    }
    SkillInfo_KRV unnamed;
    unnamed.NASkill.Id = "3092";
    skills.Add("3092", unnamed);
  }
};

TEST_F(ShopLists, WeaponRowsFollowTheTableInTwoColumnsWithTheirPagesPricesAndLocks) {
  AddHandguns();
  OpenShop();
  // Money prices first, cheapest first, then crystal prices, then the two added at the end.
  EXPECT_EQ(Place("Handgun", "W_Handgun00"), glm::vec2(-105, 70));
  EXPECT_EQ(Place("Handgun", "W_Handgun01"), glm::vec2(-40, 70));
  EXPECT_EQ(Place("Handgun", "W_Handgun02"), glm::vec2(-105, 10));
  EXPECT_EQ(Place("Handgun", "W_HandgunExtra0"), glm::vec2(-40, 10));
  EXPECT_EQ(Place("Handgun", "W_HandgunExtra1"), glm::vec2(-105, -50));
  EXPECT_EQ(UI(List("Handgun") + "/ScrollObject/ItemPrefab"), nullptr);
  EXPECT_EQ(UIComponent<UtilUIShopSkill>(List("Handgun"))->m_pageCount, 3);
  const VUIScroll& scroll = Scroll("Handgun");
  EXPECT_EQ(scroll.rangeYMin, 0.0f);
  EXPECT_EQ(scroll.rangeYMax, 180.0f);
  EXPECT_EQ(scroll.borderYMin, -240.0f);
  EXPECT_EQ(scroll.borderYMax, 420.0f);
  EXPECT_EQ(scroll.pageY, (std::vector<float>{0, 0, 0}));

  // Only a cost of exactly -1 shows the crystal in the list.
  EXPECT_EQ(Frame(Row("Handgun", "W_HandgunExtra0") + "/Price"), "StatusBarCrystalImg");
  EXPECT_EQ(Frame(Row("Handgun", "W_HandgunExtra1") + "/Price"), "StatusBarMoneyImg");
  EXPECT_EQ(Frame(Row("Handgun", "W_Handgun02") + "/Price"), "StatusBarMoneyImg");
  // Locked by the saved week (1): Mk2 opens in week 5.
  EXPECT_FALSE(Shown(Row("Handgun", "W_Handgun00") + "/Locked"));
  EXPECT_TRUE(Shown(Row("Handgun", "W_Handgun01") + "/Locked"));
  EXPECT_EQ(UIComponent<VUIMeshSprite>(Row("Handgun", "W_Handgun01") + "/Icon")->color.r, 0.4f);
  // The first row starts selected, the others not.
  EXPECT_TRUE(UIComponent<VUIButtonSelect>(Row("Handgun", "W_Handgun00") + "/ItemBtn")->IsSelected());
  EXPECT_FALSE(UIComponent<VUIButtonSelect>(Row("Handgun", "W_Handgun01") + "/ItemBtn")->IsSelected());

  // The crystal list sprite aside, the window prices the -2 weapon in crystals.
  Choose("Handgun", "W_HandgunExtra1");
  EXPECT_EQ(Frame(std::string(shop_test::kWindow) + "Price"), "StatusBarCrystalImg");
  EXPECT_EQ(Text(std::string(shop_test::kWindow) + "PriceText"), "2");
}

TEST_F(ShopLists, SkillRowsKeepTheTableOrderAndCutLongNames) {
  AddSkills();
  OpenShop();
  const char* order[] = {"3004", "3007", "3001", "3013", "3025", "3034", "3090", "3091"};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(Place("Skills", order[i]), glm::vec2(i % 2 * 65 - 105, 70 - i / 2 * 65)) << order[i];
  EXPECT_EQ(UI(Row("Skills", "3092")), nullptr);  // no designer row, no row
  EXPECT_EQ(Text(Row("Skills", "3090") + "/name"), "Sharpsho");
  EXPECT_EQ(Text(Row("Skills", "3091") + "/name"), "Eightchr");
  EXPECT_EQ(Text(Row("Skills", "3090") + "/PriceText"), "1,234");
  EXPECT_EQ(Text(Row("Skills", "3001") + "/PriceText"), "30");
  EXPECT_EQ(Frame(Row("Skills", "3001") + "/Icon"), "Skill_3");
  const VUIScroll& scroll = Scroll("Skills");
  EXPECT_EQ(scroll.rangeYMax, 260.0f);
  EXPECT_EQ(scroll.borderYMax, 500.0f);
  EXPECT_EQ(scroll.pageY, (std::vector<float>{0, 0, 65, 0}));
}

TEST_F(ShopLists, IconsLoadTheFirstTimeTheirListIsShown) {
  // Nothing of the weapons' atlas is registered before a list asks for it.
  EXPECT_FALSE(Loaded("Icon_Gun_SubmachineGun0"));
  OpenShop();
  // The first character's submachine guns are shown: their icons are in, the window's too.
  EXPECT_TRUE(Loaded("Icon_Gun_SubmachineGun0"));
  EXPECT_EQ(Frame(std::string(shop_test::kWindow) + "Icon"), "Icon_Gun_SubmachineGun0");
  EXPECT_TRUE(UIComponent<UtilUIShopSkill>(List("SubmachineGun"))->m_loadPic);
  EXPECT_FALSE(UIComponent<UtilUIShopSkill>(List("Handgun"))->m_loadPic);
  EXPECT_FALSE(UIComponent<UtilUIShopSkill>(List("SniperRifle", 2))->m_loadPic);

  Click("VUIControl/PanelCharactor1/ClassifyType/CategoryHandgun");
  w.Step();
  EXPECT_TRUE(UIComponent<UtilUIShopSkill>(List("Handgun"))->m_loadPic);
  // Each list loads once, when its own panel is shown: the second character's wait for their tab.
  EXPECT_FALSE(UIComponent<UtilUIShopSkill>(List("Handgun", 2))->m_loadPic);
  Click("VUIControl/CharactorsNavbar/Tab2");
  w.Step();
  EXPECT_TRUE(UIComponent<UtilUIShopSkill>(List("SniperRifle", 2))->m_loadPic);
  EXPECT_FALSE(UIComponent<UtilUIShopSkill>(List("Handgun", 2))->m_loadPic);
}

TEST_F(ShopLists, ADragThatScrollsAListSelectsNoRow) {
  OpenShop();
  Choose("Handgun", "W_Handgun00");
  ASSERT_EQ(Screen().m_equipmentName, "W_Handgun00");
  Drag(Row("Handgun", "W_Handgun01") + "/ItemBtn", {0, 30});
  w.StepSeconds(1.0f);
  EXPECT_EQ(Screen().m_equipmentName, "W_Handgun00");
  EXPECT_FALSE(UIComponent<VUIButtonSelect>(Row("Handgun", "W_Handgun01") + "/ItemBtn")->IsSelected());
  // A tap still selects.
  Click(Row("Handgun", "W_Handgun01") + "/ItemBtn");
  EXPECT_EQ(Screen().m_equipmentName, "W_Handgun01");
}

}  // namespace
