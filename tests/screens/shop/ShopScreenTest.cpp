// The shop through its real scene and the touch path: buying weapons, skills and goods, the
// show window of each kind, the character choice, the top bar's targets and the repair button
// that keeps the weapon map for weapons.
#include <gtest/gtest.h>

#include "tests/screens/shop/ShopFixture.h"

namespace {

using shop_test::kBuy;
using shop_test::kWindow;
using Nav = UtilUIUpdateAttribute;

class Shop : public shop_test::ShopTest {};

TEST_F(Shop, BuyingAWeaponTakesThePriceOnceAndOwnsItAtLevelZero) {
  DataSave& save = DataCenter::Save();
  save.SetMoney(3000);
  save.SetCharacterLv(1, 5);  // Mk2 weapons open at level 5
  OpenShop();
  Choose("Handgun", "W_Handgun01");
  EXPECT_EQ(Text(std::string(kWindow) + "Name"), "Handgun Mk2");
  EXPECT_EQ(Text(std::string(kWindow) + "PriceText"), "2,500");
  EXPECT_EQ(Frame(std::string(kWindow) + "Price"), "StatusBarMoneyImg");
  EXPECT_EQ(Text(std::string(kWindow) + "RightBtn/Text"), "Buy");
  EXPECT_FALSE(Shown(std::string(kWindow) + "Owned"));
  sounds.clear();

  Click(kBuy);
  EXPECT_EQ(save.GetMoney(), 500);
  EXPECT_EQ(save.m_weaponMap.At("W_Handgun01"), "0,0,0,0");
  EXPECT_EQ(Text(std::string(kWindow) + "RightBtn/Text"), "Upgrade");
  EXPECT_TRUE(Shown(std::string(kWindow) + "Owned"));
  // The press redraws the window (the gun's sound), the click buys.
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Gun_DrawDown", "Meu_Button_Click"}));

  // Buying it again opens its upgrade panel and takes nothing.
  Click(kBuy);
  EXPECT_EQ(save.GetMoney(), 500);
  EXPECT_FLOAT_EQ(UI("VUIControl/WeaponUpGrade")->transform().position().x, 13.0f);

  // The purchase is on disk.
  DataCenter::Reset();
  EXPECT_EQ(DataCenter::Save().m_weaponMap.At("W_Handgun01"), "0,0,0,0");
  EXPECT_EQ(DataCenter::Save().GetMoney(), 500);
}

struct Balance {
  const char* key;
  int money, crystals;
  bool bought;
  int moneyAfter, crystalsAfter;
};

class ShopBalance : public shop_test::ShopTest, public ::testing::WithParamInterface<Balance> {};

TEST_P(ShopBalance, APurchaseTheBalanceDoesNotCoverIsRefusedSilently) {
  const Balance& c = GetParam();
  DataSave& save = DataCenter::Save();
  save.SetMoney(c.money);
  save.SetCrystal(c.crystals);
  save.SetCharacterLv(1, 9);
  OpenShop();
  Choose("Handgun", c.key);
  sounds.clear();
  Click(kBuy);
  EXPECT_EQ(save.IsWeaponUnlock(c.key), c.bought);
  EXPECT_EQ(save.GetMoney(), c.moneyAfter);
  EXPECT_EQ(save.GetCrystal(), c.crystalsAfter);
  // A refusal plays nothing beyond the press.
  EXPECT_EQ(sounds.size(), c.bought ? 2u : 1u);
}

// Mk1 is free, Mk2 costs 2,500 money, Mk3 15 crystals.
INSTANTIATE_TEST_SUITE_P(Prices, ShopBalance,
                         ::testing::Values(Balance{"W_Handgun01", 2499, 0, false, 2499, 0},
                                           Balance{"W_Handgun01", 2500, 0, true, 0, 0},
                                           Balance{"W_Handgun02", 5000, 14, false, 5000, 14},
                                           Balance{"W_Handgun02", 0, 15, true, 0, 0},
                                           Balance{"W_Handgun00", 0, 0, true, 0, 0}));

TEST_F(Shop, TheWeaponWindowShowsPriceStatsAndTheLockOfTheChosenCharacter) {
  DataCenter::Save().SetCrystal(100);
  OpenShop();
  Choose("Handgun", "W_Handgun00");
  // Free: the money sprite and no amount; the stats of level 0 (the fire rate in shots a minute).
  EXPECT_EQ(Text(std::string(kWindow) + "PriceText"), "");
  EXPECT_EQ(Frame(std::string(kWindow) + "Price"), "StatusBarMoneyImg");
  EXPECT_EQ(Frame(std::string(kWindow) + "Icon"), "Icon_Gun_Handgun0");
  EXPECT_EQ(Text(std::string(kWindow) + "EquipmentsInfo/weiliText"), "18-24");
  EXPECT_EQ(Text(std::string(kWindow) + "EquipmentsInfo/tanjiaText"), "12/12");
  EXPECT_EQ(Text(std::string(kWindow) + "EquipmentsInfo/huandanText"), "1.2s");
  EXPECT_EQ(Text(std::string(kWindow) + "EquipmentsInfo/shesuText"), "240/m");
  EXPECT_TRUE(BuyInView());
  EXPECT_FALSE(Shown(std::string(kWindow) + "ItemNum"));

  // Mk3 opens at level 9: character 1 is level 1.
  Click(Row("Handgun", "W_Handgun02") + "/ItemBtn");
  EXPECT_TRUE(Shown(std::string(kWindow) + "Locked"));
  EXPECT_EQ(Text(std::string(kWindow) + "UnlockLevelText"), "Unlock LV 9");
  EXPECT_FALSE(BuyInView());
  EXPECT_EQ(UIComponent<VUIMeshSprite>(std::string(kWindow) + "Icon")->color.r, 0.4f);
  EXPECT_EQ(Frame(std::string(kWindow) + "Price"), "StatusBarCrystalImg");
  EXPECT_EQ(Text(std::string(kWindow) + "PriceText"), "15");

  // A crystal weapon already owned offers neither Buy nor Upgrade.
  DataCenter::Save().SetCharacterLv(1, 9);
  DataCenter::Save().UnlockWeapon("W_Handgun02");
  Click(Row("Handgun", "W_Handgun01") + "/ItemBtn");
  Click(Row("Handgun", "W_Handgun02") + "/ItemBtn");
  EXPECT_FALSE(Shown(std::string(kWindow) + "Locked"));
  EXPECT_TRUE(Shown(std::string(kWindow) + "Owned"));
  EXPECT_FALSE(BuyInView());
}

TEST_F(Shop, TheCharacterChoiceDecidesWhichLevelUnlocksAWeapon) {
  DataSave& save = DataCenter::Save();
  save.SetCharacterLv(3, 5);
  OpenShop();
  // The scene has no choose button: the chosen character comes from the campaign.
  AddButton("VUIControl/CharactorsNavbar", "Charactor03", {0, -150, -5});
  Choose("Handgun", "W_Handgun01");
  EXPECT_FALSE(BuyInView());
  sounds.clear();
  Click("VUIControl/CharactorsNavbar/Charactor03");
  EXPECT_EQ(DataCenter::State().GetCurrentCharactor(), 3);
  EXPECT_EQ(sounds.back(), "Meu_Button_Click");
  Click(Row("Handgun", "W_Handgun00") + "/ItemBtn");
  Click(Row("Handgun", "W_Handgun01") + "/ItemBtn");
  EXPECT_TRUE(BuyInView());
  EXPECT_FALSE(Shown(std::string(kWindow) + "UnlockLevelText"));
}

TEST_F(Shop, CharacterTabsShowTheirPanelAndLevelMark) {
  DataCenter::Save().SetCharacterLv(2, 7);
  OpenShop();
  EXPECT_EQ(Text("VUIControl/CharactorsNavbar/Charactor02Level"), "LV 7");
  Click("VUIControl/CharactorsNavbar/Tab2");
  EXPECT_EQ(Screen().m_charactorIndex, 2);
  EXPECT_EQ(Screen().m_equipmentName, "W_SniperRifle00");  // the first entry of the marksman's first list
  EXPECT_EQ(UI("VUIControl/PanelCharactor2")->transform().position(), glm::vec3(0.0f));
  EXPECT_NE(UI("VUIControl/PanelCharactor1")->transform().position(), glm::vec3(0.0f));
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(Shown("VUIControl/CharactorsNavbar/Charactor0" + std::to_string(n) + "Level"), n == 2) << n;
}

TEST_F(Shop, ASkillPurchaseAddsThreeChargesForItsCrystalPrice) {
  DataSave& save = DataCenter::Save();
  save.SetCrystal(70);
  OpenShop();
  sounds.clear();
  Choose("Skills", "3001");
  EXPECT_EQ(sounds.back(), "Meu_Gun_DrawDown");
  // The table names the icon frame in Name and the shown name in IconName.
  EXPECT_EQ(Text(std::string(kWindow) + "Name"), "Overload");
  EXPECT_EQ(Frame(std::string(kWindow) + "Icon"), "Skill_3");
  EXPECT_EQ(Frame(std::string(kWindow) + "Price"), "StatusBarCrystalImg");
  EXPECT_EQ(Text(std::string(kWindow) + "PriceText"), "30");
  EXPECT_EQ(Text(std::string(kWindow) + "ItemNum"), "X0");
  EXPECT_TRUE(Shown(std::string(kWindow) + "SkillBK"));
  EXPECT_FALSE(Shown(std::string(kWindow) + "EquipmentsInfo"));

  Click(kBuy);
  EXPECT_EQ(save.GetSkillNums("3001"), 3);
  EXPECT_EQ(Text(std::string(kWindow) + "ItemNum"), "X3");
  Click(kBuy);
  EXPECT_EQ(save.GetSkillNums("3001"), 6);
  EXPECT_EQ(save.GetCrystal(), 10);
  Click(kBuy);  // 10 crystals do not pay 30
  EXPECT_EQ(save.GetSkillNums("3001"), 6);
  EXPECT_EQ(save.GetCrystal(), 10);
  // Skills never enter the weapon map.
  EXPECT_FALSE(save.IsWeaponUnlock("3001"));
}

TEST_F(Shop, ArmourAndItemsSellTheirAmountForMoneyOrCrystals) {
  // The campaign's tables hold no armour or items yet; a table entry and a row named with
  // its key are all the shop needs.
  DataConf& conf = DataCenter::Conf();
  ArmorInfo vest;
  vest.name = "A_Vest";
  vest.textName = "Kevlar Vest";
  vest.icon = "Icon_Armor_Vest";
  vest.buyMoney = 400;
  vest.buyAmount = 2;
  vest.unlockLevel = 1;
  conf.m_armorInfoMapByName.Add(vest.name, vest);
  ItemInfo kit;
  kit.name = "I_Kit";
  kit.textName = "Med Kit";
  kit.icon = "Icon_Item_HealthS";
  kit.buyMoney = -1;
  kit.buyCrystal = 5;
  kit.buyAmount = 3;
  kit.unlockLevel = 1;
  conf.m_itemInfoMapByName.Add(kit.name, kit);
  DataSave& save = DataCenter::Save();
  save.SetMoney(1000);
  save.SetCrystal(7);
  OpenShop();
  Click("VUIControl/PanelCharactor1/ClassifyType/CategorySkills");
  UI(Row("Skills", "3001"))->SetName("A_Vest");
  UI(Row("Skills", "3007"))->SetName("I_Kit");

  sounds.clear();
  Click(Row("Skills", "A_Vest") + "/ItemBtn");
  EXPECT_TRUE(sounds.empty());  // goods are shown without a sound
  EXPECT_EQ(Frame(std::string(kWindow) + "Bk"), "TextBk03");
  EXPECT_EQ(Text(std::string(kWindow) + "ItemNum"), "X2");
  EXPECT_EQ(Text(std::string(kWindow) + "ItemText"), "YOU OWN:2->2");
  Click(kBuy);
  Click(kBuy);
  EXPECT_EQ(save.GetArmorNums("A_Vest"), 4);
  EXPECT_EQ(save.GetMoney(), 200);
  EXPECT_EQ(Text(std::string(kWindow) + "ItemText"), "YOU OWN:4->6");

  Click(Row("Skills", "I_Kit") + "/ItemBtn");
  EXPECT_EQ(Frame(std::string(kWindow) + "Price"), "StatusBarCrystalImg");
  EXPECT_EQ(Text(std::string(kWindow) + "PriceText"), "5");
  Click(kBuy);
  Click(kBuy);  // 2 crystals left do not pay 5
  EXPECT_EQ(save.GetItemNums("I_Kit"), 3);
  EXPECT_EQ(save.GetCrystal(), 2);
  EXPECT_FALSE(save.IsWeaponUnlock("A_Vest"));
}

TEST_F(Shop, RepairGivesAWeaponItsRepairLevelsAndLeavesOtherEntriesOutOfTheWeaponMap) {
  OpenShop();
  // The scene carries no repair button; the screen still answers one.
  AddButton("VUIControl/ShowWindow", "Repair", {-60, -40, -5});
  const std::string repair = std::string(kWindow) + "Repair";
  Click(repair);  // the default entry, the first SMG, not owned
  EXPECT_EQ(DataCenter::Save().m_weaponMap.At("W_SubmachineGun00"), "7,7,7,0");
  EXPECT_EQ(Text(std::string(kWindow) + "RightBtn/Text"), "Upgrade");

  Choose("Skills", "3004");
  const size_t entries = DataCenter::Save().m_weaponMap.size();
  Click(repair);
  EXPECT_EQ(DataCenter::Save().m_weaponMap.size(), entries);
  EXPECT_FALSE(DataCenter::Save().IsWeaponUnlock("3004"));
  DataCenter::Reset();
  EXPECT_FALSE(DataCenter::Save().IsWeaponUnlock("3004"));
}

struct TopBarTarget {
  const char* button;
  const char* target;  // nullptr: the shop stays
};

class ShopTopBar : public shop_test::ShopTest, public ::testing::WithParamInterface<TopBarTarget> {};

TEST_P(ShopTopBar, LeadsStraightToItsScreenAndRemembersTheShop) {
  const TopBarTarget& c = GetParam();
  AddToBuildList({"Base", "IAP"});
  OpenShop();
  const std::string before = Screen().m_equipmentName;
  Click("VUIControl/Attribute/MenuBar/Function");
  // Opening the menu does not touch the selection.
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_ButtonTop_Slipin", "Meu_Button_Click"}));
  w.StepSeconds(0.4f);
  sounds.clear();
  Click(std::string("VUIControl/Attribute/MenuBar/Items/") + c.button);
  // The press redraws the selected entry's window, the click leads on.
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Gun_DrawDown", "Meu_Button_Click"}));
  EXPECT_EQ(Screen().m_equipmentName, before);
  EXPECT_EQ(VUIFade().fadeOutScene, c.target ? c.target : "");
  EXPECT_EQ(Nav::GetLastScene(), c.target ? std::optional<std::string>("Shop") : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ShopTopBar,
                         ::testing::Values(TopBarTarget{"Base", "Base"}, TopBarTarget{"Dailies", "Medals"},
                                           TopBarTarget{"Options", "Options"}, TopBarTarget{"VMarket", "IAP"},
                                           TopBarTarget{"Shop", nullptr}, TopBarTarget{"Achievements", nullptr}),
                         [](const ::testing::TestParamInfo<TopBarTarget>& p) { return std::string(p.param.button); });

TEST_F(Shop, BackReturnsToTheScreenThatOpenedTheShop) {
  AddToBuildList({"WorldMap"});
  Nav::SetLastScene("WorldMap");
  OpenShop();
  Click("VUIControl/Back");
  EXPECT_EQ(VUIFade().fadeOutScene, "WorldMap");
  EXPECT_EQ(Nav::HistoryDepth(), 0u);
  EXPECT_EQ(sounds.back(), "Meu_Button_Back");
}

}  // namespace
