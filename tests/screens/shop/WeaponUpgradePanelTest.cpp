// The weapon upgrade panel through the shop's real scene: steps added and removed on the four
// tracks up to level 8 and never past it, the running total against the money, "Ok" paying
// and saving the levels, "Cancel" dropping the steps, and the stars.
#include <gtest/gtest.h>

#include <numeric>

#include "screens/shop/WeaponUpgradePanel.h"
#include "tests/screens/shop/ShopFixture.h"
#include "ui_toolkit/controls/VUIButtonBlockSlider.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"

namespace {

using shop_test::kPanel;

constexpr const char* kWeapon = "W_SubmachineGun00";  // the entry the shop opens on

class UpgradePanel : public shop_test::ShopTest {
 protected:
  // Opens the shop with the first SMG owned at `levels` and its upgrade panel open.
  void OpenPanel(const std::string& levels, int money) {
    DataSave& save = DataCenter::Save();
    save.m_weaponMap.Set(kWeapon, levels);
    save.SetMoney(money);
    OpenShop();
    Click(shop_test::kBuy);
    ASSERT_FLOAT_EQ(UI("VUIControl/WeaponUpGrade")->transform().position().x, 13.0f);
  }
  static std::string Track(int track) { return std::string(kPanel) + "BlockSlider" + std::to_string(track); }
  void Add(int track) { Click(Track(track) + "/ADD"); }
  void Remove(int track) { Click(Track(track) + "/MINUS"); }
  int Blocks(int track) const { return UIComponent<VUIButtonBlockSlider>(Track(track))->CurrentLevel; }
  int Total() const { return std::stoi(Text(std::string(kPanel) + "Cost")); }
  static const NumericalData::Weapon& Row() { return *DataCenter::Conf().GetWeaponInfoByName(kWeapon)->NWeapon; }
  int SelectedStars() const {
    int n = 0;
    for (int k = 1; k <= 5; ++k)
      n += UIComponent<VUIButtonSelect>(std::string(kPanel) + "Star" + std::to_string(k))->IsSelected();
    return n;
  }
};

TEST_F(UpgradePanel, EachTrackClimbsToEightAndNoFurtherAndOkPaysTheSum) {
  OpenPanel("0,0,0,0", 1000000);
  const std::vector<int32_t>* costs[] = {&Row().UpgradeAttackCost, &Row().UpgradeSpeedCost, &Row().UpgradeCapacityCost,
                                         &Row().UpgradeReloadTimeCost};
  int expected = 0;
  for (int track = 1; track <= 4; ++track) {
    for (int step = 0; step < 9; ++step) Add(track);  // the ninth is refused
    EXPECT_EQ(Blocks(track), 8) << track;
    expected += std::accumulate(costs[track - 1]->begin(), costs[track - 1]->begin() + 8, 0);
    EXPECT_EQ(Total(), expected) << track;
  }
  EXPECT_EQ(Text(Track(1) + "/Cost"), UIShop::WeaponUpgradePanel::AttackText(Row(), 8));
  EXPECT_EQ(Text(Track(2) + "/Cost"), UIShop::WeaponUpgradePanel::SpeedText(Row(), 8, "m/s"));
  EXPECT_EQ(Text(Track(3) + "/Cost"), "67/67");
  EXPECT_EQ(Text(Track(4) + "/Cost"), UIShop::WeaponUpgradePanel::ReloadText(Row(), 8));
  sounds.clear();
  Click(std::string(kPanel) + "Ok");
  // The press redraws the show window; the commit itself is silent.
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Gun_DrawDown"}));
  DataSave& save = DataCenter::Save();
  EXPECT_EQ(save.m_weaponMap.At(kWeapon), "8,8,8,8");
  EXPECT_EQ(save.GetMoney(), 1000000 - expected);
  // Redrawn from the save: nothing pending, all five stars lit.
  EXPECT_EQ(Total(), 0);
  EXPECT_EQ(Text(std::string(kPanel) + "Money"), std::to_string(1000000 - expected));
  EXPECT_EQ(SelectedStars(), 0);
  Add(1);
  EXPECT_EQ(Blocks(1), 8);
  EXPECT_EQ(Total(), 0);
  DataCenter::Reset();
  EXPECT_EQ(DataCenter::Save().m_weaponMap.At(kWeapon), "8,8,8,8");
}

TEST_F(UpgradePanel, StepsNeedTheMoneyForTheWholeTotalAndCancelDropsThem) {
  const int attack = Row().UpgradeAttackCost[1], speed = Row().UpgradeSpeedCost[0];
  OpenPanel("1,0,0,0", attack + speed);
  Remove(1);  // the saved level is the floor
  EXPECT_EQ(Blocks(1), 1);
  Add(1);
  Add(2);  // exactly the money left
  Add(4);  // one step too many
  EXPECT_EQ(Blocks(1), 2);
  EXPECT_EQ(Blocks(2), 1);
  EXPECT_EQ(Blocks(4), 0);
  EXPECT_EQ(Total(), attack + speed);
  Remove(2);
  Add(2);
  EXPECT_EQ(Total(), attack + speed);  // a step taken back and added again costs the same
  sounds.clear();
  Add(4);
  EXPECT_EQ(sounds.back(), "Meu_Button_Click");  // refused steps still click

  Click(std::string(kPanel) + "Chanel");
  EXPECT_FLOAT_EQ(UI("VUIControl/WeaponUpGrade")->transform().position().x, -500.0f);
  EXPECT_EQ(DataCenter::Save().m_weaponMap.At(kWeapon), "1,0,0,0");
  EXPECT_EQ(DataCenter::Save().GetMoney(), attack + speed);

  // Reopened: the saved levels and nothing pending; a commit charges the new step only.
  Click(shop_test::kBuy);
  EXPECT_EQ(Blocks(1), 1);
  EXPECT_EQ(Blocks(2), 0);
  EXPECT_EQ(Total(), 0);
  Add(4);
  Click(std::string(kPanel) + "Ok");
  EXPECT_EQ(DataCenter::Save().m_weaponMap.At(kWeapon), "1,0,0,1");
  EXPECT_EQ(DataCenter::Save().GetMoney(), attack + speed - Row().UpgradeReloadTimeCost[0]);
}

TEST_F(UpgradePanel, ReturnHidesThePanelWithTheBackSound) {
  OpenPanel("0,0,0,0", 0);
  sounds.clear();
  Click(std::string(kPanel) + "WeaponUpGrade_Return");
  EXPECT_FLOAT_EQ(UI("VUIControl/WeaponUpGrade")->transform().position().x, -500.0f);
  EXPECT_EQ(sounds.back(), "Meu_Button_Back");
}

TEST_F(UpgradePanel, StarsCountTheSavedLevels) {
  struct Case {
    const char* levels;
    int stars;
  };
  const Case cases[] = {{"0,0,0,0", 0}, {"2,2,1,1", 0}, {"2,2,2,1", 1}, {"7,7,7,0", 3}, {"8,8,8,7", 4}, {"8,8,8,8", 5}};
  for (const Case& c : cases) {
    DataCenter::Save().m_weaponMap.Set(kWeapon, c.levels);
    EXPECT_EQ(UIShop::WeaponUpgradePanel::getStar(kWeapon), c.stars) << c.levels;
  }
  // The panel lights the first stars and sets the rest selected.
  OpenPanel("7,7,7,0", 0);
  EXPECT_EQ(SelectedStars(), 2);
  EXPECT_FALSE(UIComponent<VUIButtonSelect>(std::string(kPanel) + "Star3")->IsSelected());
  EXPECT_TRUE(UIComponent<VUIButtonSelect>(std::string(kPanel) + "Star4")->IsSelected());
}

}  // namespace
