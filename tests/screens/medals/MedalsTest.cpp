// Medals: the rules that unlock them, the prompt that announces each once and pays it (seen
// through the shop's real scene, which carries one), and the medals screen's grid, detail
// window and top bar through its real scene.
#include <gtest/gtest.h>

#include <memory>

#include "screens/medals/UtilMedalPrompt.h"
#include "tests/screens/shop/ShopFixture.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/gestures/VUIScroll.h"

namespace {

using Nav = UtilUIUpdateAttribute;
using screens_test::ScreenTest;

// Checks medals from the rules up to the screens. The rule tests call the static checks of
// UtilMedalPrompt and read its queue, which holds the medals waiting to be announced. The prompt
// tests open the shop and step past the clip, because the reward is paid as a medal comes up while
// the save is written at the clip's end. The screen tests fill the save and the scene history
// first, then open the medals scene and read its grid, detail window and navigation.
constexpr const char* kPrompt = "VUIControl/MedalPrompt";
constexpr float kPromptLength = 2.8f;  // the prompt clip, in and out

// Lists the ids in the order of the queue without emptying it. A medal already on show has left
// the queue and is not listed.
std::vector<int> QueuedIds() {
  std::vector<int> ids;
  for (const MedalInfo& m : UtilMedalPrompt::Queue()) ids.push_back(m.id);
  return ids;
}

// `count` more weapons of a kind sold for `cost`, owned.
void AddOwnedWeapons(WeaponType type, int count, int cost) {
  DataConf& conf = DataCenter::Conf();
  for (int i = 0; i < count; ++i) {
    auto weapon = std::make_shared<WeaponInfo_KRV>();
    // The name is built from kind, cost and index, so a second call with the same kind and cost in
    // one test would repeat names.
    weapon->DWeapons = DesignerData::Weapon{};
    weapon->DWeapons->Name =
        "W_Extra" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(cost) + "_" + std::to_string(i);
    // A negative cost stands for a crystal price; zero and above is money.
    weapon->NWeapon_unlock_level.Cost = cost;
    conf.m_weaponInfoMap_KRV.At(type).push_back(weapon);
    // The same weapon object goes into the list of its kind and into the map by name, and the save
    // then owns it by that name.
    conf.m_weaponInfoMapByName_KRV.Add(weapon->DWeapons->Name, weapon);
    DataCenter::Save().UnlockWeapon(weapon->DWeapons->Name);
  }
}

// Loads no scene, so no prompt takes medals off the queue before a test reads it.
class MedalRules : public ScreenTest {
 protected:
  MedalRules() : ScreenTest(shop_test::CoarseFrames()) {}
};

TEST_F(MedalRules, CollectionsCountOwnedWeaponsSoldForMoneyOnly) {
  // Four money handguns and any number of crystal ones are not five.
  AddOwnedWeapons(WeaponType::Handgun, 4, 100);
  AddOwnedWeapons(WeaponType::Handgun, 6, -20);
  UtilMedalPrompt::CheakMedalShop();
  EXPECT_TRUE(QueuedIds().empty());
  EXPECT_FALSE(UtilMedalPrompt::IsBuyMoney5(WeaponType::Knife));  // a kind the table lacks
  // A free weapon is a money price too: the fifth.
  AddOwnedWeapons(WeaponType::Handgun, 1, 0);
  UtilMedalPrompt::CheakMedalShop();
  // The repeated check must not queue the medal a second time.
  UtilMedalPrompt::CheakMedalShop();
  EXPECT_EQ(QueuedIds(), (std::vector<int>{4002}));
  // The save keeps the name of the medal's condition under its id.
  EXPECT_EQ(DataCenter::Save().m_medalMap.At(4002), "BuyHandgun");
}

TEST_F(MedalRules, TheFortiethMedalUnlockedInTheSameCheckUnlocksTheMedalOfMedals) {
  // Unlocking straight in the save skips the medal table, so these ids need not be real medals.
  // With 39 of them, 4003 becomes the fortieth, and 4025 has to follow within the same call.
  for (int id = 1; id <= 39; ++id) DataCenter::Save().UnlockMedal(id, "Old");
  AddOwnedWeapons(WeaponType::SubmachineGun, 5, 300);
  UtilMedalPrompt::CheakMedalShop();
  EXPECT_EQ(QueuedIds(), (std::vector<int>{4003, 4025}));
}

TEST_F(MedalRules, TheKillCheckUnlocksByTheRunsKills) {
  struct Case {
    int kills;
    std::vector<int> medals;
  };
  // The medals add up: 12 kills also earn what 0 and 5 kills do, in rising order.
  const Case cases[] = {{0, {4030}}, {5, {4030, 4031}}, {12, {4030, 4031, 4032}}};
  for (const Case& c : cases) {
    DataCenter::Reset();
    // The queue is static and is not part of the game data, so it is emptied separately for each
    // case.
    UtilMedalPrompt::ResetQueue();
    DataCenter::State().m_missionTempData.emenyKill = c.kills;
    UtilMedalPrompt::CheakMedalEnemyDead(WeaponType::Handgun);
    UtilMedalPrompt::CheakMedalEnemyDead(WeaponType::Handgun);
    EXPECT_EQ(QueuedIds(), c.medals) << c.kills;
  }
}

TEST_F(MedalRules, AnIdTheTableLacksIsLoggedAndUnlocksNothing) {
  engine::LogCapture log;
  // Unlike the save's own UnlockMedal, this one looks the id up in the table first.
  UtilMedalPrompt::UnlockMedal(9999);
  EXPECT_FALSE(DataCenter::Save().IsMedalUnlock(9999));
  EXPECT_TRUE(QueuedIds().empty());
  EXPECT_EQ(screens_test::LinesContaining(log, "medal 9999"), 1);
}

class MedalPrompt : public shop_test::ShopTest {};

TEST_F(MedalPrompt, TheWelcomeMedalIsAnnouncedAndPaidOnce) {
  OpenShop(/*welcome=*/true);
  EXPECT_EQ(Text(std::string(kPrompt) + "/Name"), "Window Shopper");
  EXPECT_EQ(Text(std::string(kPrompt) + "/Details"), "Open the shop.");
  EXPECT_EQ(Frame(std::string(kPrompt) + "/Icon"), "Medals_4001");
  EXPECT_TRUE(VUITextureManager::Instance().CheckFrame("Medals_4001"));
  // The reward is in the money while the prompt is still in view.
  EXPECT_EQ(DataCenter::Save().GetMoney(), 100);
  EXPECT_LT(UI(kPrompt)->transform().position().y, 160.0f);  // in view
  w.StepSeconds(kPromptLength);
  EXPECT_GT(UI(kPrompt)->transform().position().y, 160.0f);  // gone again
  EXPECT_FALSE(UIComponent<UtilMedalPrompt>(kPrompt)->m_show);

  // The prompt's end wrote the reward and the medal; a later visit announces nothing.
  DataCenter::Reset();
  ASSERT_TRUE(Load("Shop"));
  Open();
  // Time enough for a prompt to come up if one were due. The money staying at 100 shows that the
  // reward came back from the save and was not paid twice.
  w.StepSeconds(1.0f);
  EXPECT_EQ(DataCenter::Save().GetMoney(), 100);
  EXPECT_FALSE(UIComponent<UtilMedalPrompt>(kPrompt)->m_show);
}

TEST_F(MedalPrompt, MedalsOfAPurchaseFollowOneAfterTheOther) {
  AddOwnedWeapons(WeaponType::SubmachineGun, 4, 300);
  // Starting from 0, the money below is made up of the medal rewards alone.
  DataCenter::Save().SetMoney(0);
  OpenShop(/*welcome=*/true);
  Click(shop_test::kBuy);  // the free first SMG is the fifth sold for money
  // The welcome medal is on show, so only the collection medal waits.
  EXPECT_EQ(QueuedIds(), (std::vector<int>{4003}));
  EXPECT_EQ(Text(std::string(kPrompt) + "/Name"), "Window Shopper");
  w.StepSeconds(kPromptLength);
  EXPECT_EQ(Text(std::string(kPrompt) + "/Name"), "SMG Collector");
  // The second medal pays 500 as it comes up, on top of the first one's 100, and by then it has
  // left the queue.
  EXPECT_EQ(DataCenter::Save().GetMoney(), 100 + 500);
  EXPECT_TRUE(QueuedIds().empty());
}

TEST_F(MedalPrompt, OnALevelSceneTheRewardGoesToTheRunAndTheSaveIsNotWritten) {
  // Set before the shop opens, so that it already holds when the welcome medal is announced.
  UIComponent<UtilMedalPrompt>(kPrompt)->isGame = true;
  OpenShop(/*welcome=*/true);
  w.StepSeconds(kPromptLength);
  EXPECT_EQ(DataCenter::State().m_missionTempData.Money, 100);
  EXPECT_EQ(DataCenter::Save().GetMoney(), 0);
  // After the reset the save is read afresh, so a medal unlocked only in memory is gone.
  DataCenter::Reset();
  EXPECT_FALSE(DataCenter::Save().IsMedalUnlock(4001));
}

class Medals : public ScreenTest {
 protected:
  Medals() : ScreenTest(shop_test::CoarseFrames()) {}
  void OpenMedals() {
    ASSERT_TRUE(Load("Medals"));
    Open();
  }
  // Cells are named from 1, while the slots they are placed in count from 0.
  static std::string Cell(int index) { return "VUIControl/Medals/ScrollObject/" + std::to_string(index); }
  glm::vec2 Place(int index) const {
    const glm::vec3 p = UI(Cell(index))->transform().localPosition();
    return {p.x, p.y};
  }
  // The object is not checked for null, so the path has to exist in the scene.
  bool Shown(const std::string& path) const { return UI(path)->activeInHierarchy(); }
  std::string Text(const std::string& path) const { return UIComponent<VUILabel>(path)->text; }
};

TEST_F(Medals, TheGridPlacesEveryMedalInTwoRowsAndLeavesTwoGapsAtTheEnd) {
  DataCenter::Save().UnlockMedal(102, "EnemyKill");
  OpenMedals();
  const int n = DataCenter::Conf().GetMedalCount();
  ASSERT_EQ(n, 31);
  // Slots fill column by column, two to a column, 60 apart both ways: x = -175 + 60 * (slot / 2),
  // and y is 77 or 17. Cell 31 in slot 32 gives -175 + 60 * 16 = 785.
  EXPECT_EQ(Place(1), glm::vec2(-175, 77));
  EXPECT_EQ(Place(2), glm::vec2(-175, 17));
  EXPECT_EQ(Place(3), glm::vec2(-115, 77));
  EXPECT_EQ(Place(29), glm::vec2(665, 77));  // slot 28
  EXPECT_EQ(Place(30), glm::vec2(725, 77));  // slot 30: slot 29 stays empty
  EXPECT_EQ(Place(31), glm::vec2(785, 77));  // slot 32: slot 31 stays empty
  // Medal 102 is the second cell, so that one shows the coloured icon and its neighbour the grey
  // one.
  EXPECT_TRUE(Shown(Cell(2) + "/Icon"));
  EXPECT_FALSE(Shown(Cell(2) + "/IconGray"));
  EXPECT_FALSE(Shown(Cell(1) + "/Icon"));
  EXPECT_TRUE(Shown(Cell(1) + "/IconGray"));
  EXPECT_EQ(UIComponent<VUIMeshSprite>(Cell(31) + "/IconGray")->frameName, "Medals_4032");
  EXPECT_TRUE(UIComponent<VUIButtonSelect>(Cell(1) + "/BkBtn")->IsSelected());
  const VUIScroll& scroll = *UIComponent<VUIScroll>("VUIControl/Medals/Scroll");
  EXPECT_EQ(scroll.rangeXMax, 0.0f);
  // The last of 8 pages lies 7 * 120 = 840 to the left. The borders reach 240 past either end:
  // -840 - 240 = -1080 and 0 + 240.
  EXPECT_EQ(scroll.rangeXMin, -840.0f);  // 8 pages of 120
  EXPECT_EQ(scroll.borderXMin, -1080.0f);
  EXPECT_EQ(scroll.borderXMax, 240.0f);
  EXPECT_EQ(scroll.pageX, (std::vector<float>{-840, -720, -600, -480, -360, -240, -120, 0}));
}

TEST_F(Medals, TouchingAMedalShowsItsDetails) {
  DataCenter::Save().UnlockMedal(102, "EnemyKill");
  OpenMedals();
  // The first medal at start.
  EXPECT_EQ(Text("VUIControl/MedalShowWindow/Reward"), "100");
  EXPECT_EQ(Text("VUIControl/MedalShowWindow/Details"), "    Reach 1 in EnemyKill.");
  EXPECT_EQ(Text("VUIControl/MedalShowWindow/Progress"), "0/1");
  EXPECT_TRUE(Shown("VUIControl/MedalShowWindow/IconGray"));
  Click(Cell(2) + "/BkBtn");
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Medal"}));
  EXPECT_EQ(Text("VUIControl/MedalShowWindow/Reward"), "500");
  // The icon follows the unlock kept in the save, not the progress: 102 counts as unlocked here
  // even at 0 of 100.
  EXPECT_EQ(Text("VUIControl/MedalShowWindow/Progress"), "0/100");
  EXPECT_TRUE(Shown("VUIControl/MedalShowWindow/Icon"));
  EXPECT_FALSE(Shown("VUIControl/MedalShowWindow/IconGray"));
  EXPECT_EQ(UIComponent<VUIMeshSprite>("VUIControl/MedalShowWindow/Icon")->frameName, "Medal_102");
}

TEST_F(Medals, TheTopBarLeadsOnAndDailiesKeepsTheWayBack) {
  AddToBuildList({"WorldMap"});
  // Leaves one entry in the history, which the checks of its depth below count on.
  Nav::SetLastScene("WorldMap");
  OpenMedals();
  Click("VUIControl/Attribute/MenuBar/Function");
  // This screen slides its bar with the sounds the other way round.
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_ButtonTop_Slipout", "Meu_Button_Click"}));
  w.StepSeconds(0.4f);
  sounds.clear();
  Click("VUIControl/Attribute/MenuBar/Items/Dailies");
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Button_Click"}));
  // Dailies starts no fade and leaves the history as it was, so the way back to WorldMap is not
  // lost.
  EXPECT_EQ(VUIFade().fadeOutScene, "");
  EXPECT_EQ(Nav::HistoryDepth(), 1u);
  Click("VUIControl/Attribute/MenuBar/Items/Shop");
  EXPECT_EQ(VUIFade().fadeOutScene, "Shop");
  // Going on to the shop does record this screen as the one to return to.
  EXPECT_EQ(Nav::GetLastScene(), std::optional<std::string>("Medals"));
}

TEST_F(Medals, BackReturnsWhereTheMedalsWereOpenedFrom) {
  AddToBuildList({"WorldMap"});
  Nav::SetLastScene("WorldMap");
  OpenMedals();
  Click("VUIControl/Back");
  EXPECT_EQ(VUIFade().fadeOutScene, "WorldMap");
  // Going back uses up the entry set above, so the history does not grow with each visit.
  EXPECT_EQ(Nav::HistoryDepth(), 0u);
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Button_Back"}));
}

}  // namespace
