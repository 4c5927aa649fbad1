// The run scene's panels between runs, by touches: the shop (rows from the table, buying with
// money or crystals, equipping a gun and items, unlocking the item slots), the bank (a rewarded
// video credits the chosen pack) and the options (the sliders change and keep the volumes).
#include <gtest/gtest.h>

#include "audio/VAudioManager.h"
#include "engine/resources/Resources.h"
#include "platform/ads/QuickspotEasy.h"
#include "screens/shop/UtilUIShopWeapons.h"
#include "tests/levels/dash/ui/RunSceneFixture.h"

namespace run_ui_test {
namespace {

constexpr const char* kShop = "VUIControl/ShopPanel";

class RunShop : public RunSceneTest {
 protected:
  void OpenShop() {
    LoadRun();
    ToMenu();
    Click("VUIControl/Menu/Shop");
    ASSERT_TRUE(InState(Type::SHOP));
    StepGame(0.4f);  // the panel's slide
  }
  void SelectRow(const std::string& id) { Click(std::string(kShop) + "/ScrollObject/" + id + "/ItemBtn"); }
  bool MessageShows(const std::string& button) const {
    return Active("VUIControl/MessagePanel") && UI("VUIControl/MessagePanel/" + button) != nullptr;
  }
  std::string Row(int i) const { return UIComponent<UtilUIShopWeapons>(kShop)->Items[static_cast<size_t>(i)]->name(); }
};

// Each scene load costs many seconds under the sanitizers, so one test walks the shop through.
TEST_F(RunShop, RowsBuyingEquippingAndUnlockingTheSlots) {
  DataSave& save = DataCenter::Save();
  save.SetWeaponDur("1003", glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
  save.SetWeapon02ID(1003);
  save.SetWeaponDur("1004", glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
  save.SetWeaponDur("1006", glm::vec4(0.0f, 0.0f, 0.0f, 0.0f));  // used up by a run
  save.SetMoney(1000);
  save.SetCrystal(25);
  OpenShop();
  const std::string shop = kShop;
  const std::string row = shop + "/ScrollObject/";

  // The row: money prices by cost, then crystal prices; the marks; the slots; the counters.
  ASSERT_EQ(UIComponent<UtilUIShopWeapons>(kShop)->Items.size(), 8u);
  EXPECT_EQ((std::vector<std::string>{Row(0), Row(4), Row(5), Row(7)}),
            (std::vector<std::string>{"1008", "1002", "1006", "1007"}));
  EXPECT_EQ(Text(row + "1002/PriceText"), "1,500");
  EXPECT_EQ(UIComponent<VUIMeshSprite>(row + "1005/Price")->frameName, "StatusBarCrystalImg");
  EXPECT_EQ(Text(row + "1005/PriceText"), "20");
  EXPECT_TRUE(Active(row + "1003/equiped"));
  EXPECT_TRUE(Active(row + "1004/buyed"));
  EXPECT_FALSE(Active(row + "1004/equiped"));
  EXPECT_FALSE(Active(row + "1006/buyed")) << "used up: not bought any more";
  EXPECT_EQ(UIComponent<VUIMeshSprite>(shop + "/Weapon01/Icon")->frameName, "icon_gun_smg_3");
  EXPECT_EQ(UIComponent<VUIMeshSprite>(shop + "/Weapon02/Icon")->frameName, "Icon_Item_AmmoS");
  EXPECT_EQ(UIComponent<VUIMeshSprite>(shop + "/Weapon03/Icon")->frameName, "WeaponLocked");
  EXPECT_EQ(Text(shop + "/Money"), "1000");

  // A gun too dear: a notice, nothing paid; affordable: paid, bought, equipped at once.
  SelectRow("1002");
  EXPECT_TRUE(Active(shop + "/BuyObj/BUY"));
  EXPECT_FALSE(Active(shop + "/EquipObj"));
  EXPECT_EQ(Text(shop + "/Dec").substr(0, 12), "A fast subma");
  Click(shop + "/BuyObj/BUY");
  EXPECT_TRUE(MessageShows("MessageBack")) << "not enough coins";
  EXPECT_EQ(save.GetMoney(), 1000);
  EXPECT_FALSE(save.IsWeaponUnlock("1002"));
  Click("VUIControl/MessagePanel/MessageBack");
  EXPECT_FALSE(Active("VUIControl/MessagePanel"));
  save.SetMoney(2000);
  Click(shop + "/BuyObj/BUY");
  EXPECT_EQ(save.GetMoney(), 500);
  EXPECT_EQ(save.GetWeaponDur("1002"), glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(Active(shop + "/EquipObj/Equip"));
  EXPECT_FALSE(Active(shop + "/BuyObj"));
  EXPECT_EQ(Text(shop + "/Money"), "500");
  Click(shop + "/EquipObj/Equip");
  EXPECT_EQ(save.GetWeapon01ID(), 1002);
  EXPECT_EQ(Contral()->GUNObject[0]->name(), "P90") << "the player carries the gun at once";
  EXPECT_EQ(UIComponent<VUIMeshSprite>(shop + "/Weapon01/Icon")->frameName, "icon_gun_smg_2");
  EXPECT_TRUE(Active(row + "1002/equiped"));

  // A crystal price, and the item into the chosen slot in place of the one there.
  const int hitPoints = Property()->MaxHP;
  SelectRow("1005");
  Click(shop + "/BuyObj/BUY");
  EXPECT_EQ(save.GetCrystal(), 5);
  EXPECT_EQ(save.GetWeaponDur("1005").x, 1.0f);
  Click(shop + "/Weapon02/ItemBtn1");
  Click(shop + "/EquipObj/Equip");
  EXPECT_EQ(save.GetWeapon02ID(), 1005);
  EXPECT_EQ(Property()->MaxHP, hitPoints + DashLevelSystem::Instance()->itemData.hpBig) << "refit at once";
  EXPECT_EQ(UIComponent<VUIMeshSprite>(shop + "/Weapon02/Icon")->frameName, "Icon_Item_HealthL");

  // The item slots open for 200 coins (slot 2) and 40 crystals (slot 3), only above the price.
  struct Unlock {
    const char* what;
    int money, crystals, slot2;
    int moneyAfter, crystalsAfter, slot2After, slot3After;
    bool notice;
  };
  for (const Unlock& c :
       {Unlock{"200 coins", 200, 0, -1, 200, 0, -1, -1, true}, Unlock{"201 coins", 201, 0, -1, 1, 0, 0, -1, false},
        Unlock{"40 crystals", 0, 40, 0, 0, 40, 0, -1, true}, Unlock{"41 crystals", 0, 41, 0, 0, 1, 0, 0, false}}) {
    SCOPED_TRACE(c.what);
    save.SetMoney(c.money);
    save.SetCrystal(c.crystals);
    save.SetWeapon02ID(c.slot2);
    save.SetWeapon03ID(-1);
    Click(shop + "/Weapon03/ItemBtn2");
    ASSERT_TRUE(MessageShows("BuyLock")) << "a locked slot offers itself";
    Click("VUIControl/MessagePanel/BuyLock");
    EXPECT_EQ(save.GetMoney(), c.moneyAfter);
    EXPECT_EQ(save.GetCrystal(), c.crystalsAfter);
    EXPECT_EQ(save.GetWeapon02ID(), c.slot2After);
    EXPECT_EQ(save.GetWeapon03ID(), c.slot3After);
    EXPECT_EQ(MessageShows("MessageBack"), c.notice);
    if (c.notice) Click("VUIControl/MessagePanel/MessageBack");
  }
  DataCenter::Reset();
  EXPECT_EQ(DataCenter::Save().GetWeapon01ID(), 1002) << "written to the save";
  EXPECT_EQ(DataCenter::Save().GetWeapon03ID(), 0);
}

TEST_F(RunShop, LeavingWaitsForThePanelWhileTheCameraMovesAndPlayStartsTheRunAtOnce) {
  engine::LogCapture log;
  OpenShop();
  EXPECT_EQ(log.Count("Shop"), 1);
  EXPECT_EQ(log.Count("3"), 1) << "the shop view at once";
  Click("VUIControl/Menu/Shop");
  EXPECT_TRUE(InState(Type::SHOP)) << "the panel slides out first";
  EXPECT_EQ(log.Count("Menu"), 1);
  StepGame(0.4f);
  EXPECT_TRUE(InState(Type::SHOP));
  EXPECT_EQ(log.Count("4"), 0) << "the menu view half a second later";
  StepGame(0.2f);
  EXPECT_TRUE(InState(Type::MENU));
  EXPECT_EQ(log.Count("4"), 1);
  EXPECT_FALSE(Active(kShop));

  Click("VUIControl/Menu/Shop");
  StepGame(0.4f);
  const float origin = MissionMgr::Instance()->soureX;
  Click("VUIControl/Menu/Play");
  EXPECT_NE(MissionMgr::Instance()->soureX, origin) << "the run counts at once";
  EXPECT_TRUE(InState(Type::SHOP));
  StepGame(0.6f);
  EXPECT_TRUE(InState(Type::GAME));
  EXPECT_FALSE(Level()->InputClose);
}

class RunBank : public RunSceneTest {
 protected:
  // The game's first scene wakes the ad front-end, which stays for the run.
  void OpenBank() {
    ASSERT_TRUE(w.LoadScene("Splash"));
    w.Step();
    ASSERT_TRUE(QuickspotEasy::instance);
    LoadRun();
    ToMenu();
    Click("VUIControl/Menu/Bank");
    ASSERT_TRUE(InState(Type::IAP));
    StepGame(0.4f);
  }
};

TEST_F(RunBank, ARewardedVideoCreditsThePackOnceAndTheOptionsKeepTheVolumes) {
  engine::LogCapture log;
  DataSave& save = DataCenter::Save();
  save.SetMoney(10);
  save.SetOptionMusic(50);
  OpenBank();
  Click("VUIControl/IAPPanel/ScrollObject/1/ItemBtn");
  EXPECT_TRUE(Active("VUIControl/IAPPanel/BuyObj/BUY"));
  EXPECT_EQ(Text("VUIControl/IAPPanel/Dec"), "1,500 coins for watching a video.");
  Click("VUIControl/IAPPanel/BuyObj/BUY");
  w.Step(3);
  EXPECT_EQ(log.Count("RewardedAd finished! True"), 1) << "the bank asked for a rewarded video";
  EXPECT_EQ(save.GetMoney(), 1510);
  EXPECT_EQ(Text("VUIControl/IAPPanel/Money"), "1510");
  EXPECT_FALSE(Level()->InputClose);
  EXPECT_FALSE(Active("VUIControl/juhua"));
  w.Step(10);
  EXPECT_EQ(save.GetMoney(), 1510) << "credited once";

  // On to the options, after the bank's panel left.
  Click("VUIControl/Menu/Option");
  StepGame(0.6f);
  ASSERT_TRUE(InState(Type::OPTION));
  EXPECT_TRUE(Blurred());
  const std::string knob = "VUIControl/OptionPanel/Bk/Panel/BarMusic/ButtonMusic";
  const glm::vec2 from = ScreenPointOf(knob);
  w.input().PointerDown(1, from);
  w.Step();
  w.input().PointerMove(1, from + glm::vec2(200.0f, 0.0f));  // past the right end of the track
  w.Step();
  EXPECT_EQ(save.GetOptionMusic(), 100);
  EXPECT_FLOAT_EQ(VAudioManager::instance()->musicVolume(), 1.0f);
  {
    DataSave onDisk;
    onDisk.Load();
    EXPECT_EQ(onDisk.GetOptionMusic(), 50) << "not written while moving";
  }
  w.input().PointerUp(1, from + glm::vec2(200.0f, 0.0f));
  w.Step();
  EXPECT_TRUE(relay->Played("Meu_Button_Click"));
  Click("VUIControl/OptionPanel/Bk/Panel/Back");
  EXPECT_TRUE(InState(Type::MENU));
  EXPECT_FALSE(Blurred());
  EXPECT_FALSE(Active("VUIControl/OptionPanel"));
  DataCenter::Reset();
  EXPECT_EQ(DataCenter::Save().GetMoney(), 1510);
  EXPECT_EQ(DataCenter::Save().GetOptionMusic(), 100);
}

// No ad front-end (the scene was started on its own) means no video ever answers: the bank
// gives the grant up after its minute and a half and the panel answers touches again.
TEST_F(RunBank, AGrantNoVideoAnswersIsGivenUpAtItsTimeOut) {
  engine::LogCapture log;
  DataSave& save = DataCenter::Save();
  save.SetMoney(10);
  LoadRun();
  ToMenu();
  ASSERT_FALSE(QuickspotEasy::instance);
  Click("VUIControl/Menu/Bank");
  ASSERT_TRUE(InState(Type::IAP));
  StepGame(0.4f);
  Click("VUIControl/IAPPanel/ScrollObject/1/ItemBtn");
  Click("VUIControl/IAPPanel/BuyObj/BUY");
  EXPECT_TRUE(Active("VUIControl/juhua"));
  EXPECT_TRUE(Level()->InputClose);
  w->SetFixedDeltaTime(engine::Time::maximumDeltaTime());  // the wait in coarse frames: it is long
  StepGame(80.0f);
  EXPECT_TRUE(Active("VUIControl/juhua")) << "still waiting before the time-out";
  StepGame(11.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Run bank: Connection timed out!"));
  EXPECT_FALSE(Active("VUIControl/juhua"));
  EXPECT_FALSE(Level()->InputClose);
  EXPECT_EQ(save.GetMoney(), 10);
  w->SetFixedDeltaTime(kFrame);
  Click("VUIControl/Menu/Option");
  StepGame(0.6f);
  EXPECT_TRUE(InState(Type::OPTION)) << "the menu answers again";
}

}  // namespace
}  // namespace run_ui_test
