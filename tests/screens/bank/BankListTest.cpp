// The run scene's bank list widget on a small scene of its own: entries cloned from the
// template in order, names cut to eight characters, the scroll's pages, and the counters and
// buttons when the panel shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/GotTapPointsMono.h"
#include "screens/bank/UtilUIIAP.h"
#include "screens/frame/ScreenTools.h"
#include "tests/screens/ScreenFixture.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"

namespace {

constexpr const char* kPanel = "VUIControl/BankPanel";

class BankList : public screens_test::ScreenTest {
 protected:
  // Uses EXPECT because ASSERT returns from the function, which a constructor does not allow. A
  // failed load is therefore recorded and the test body still runs.
  BankList() { EXPECT_TRUE(LoadFixture("BankList.scene.json", "BankList")); }
  UtilUIIAP& List() const { return *UIComponent<UtilUIIAP>(kPanel); }
  // Clones are named by their index, so Entry(1) is "VUIControl/BankPanel/ScrollObject/1".
  std::string Entry(int i) const { return std::string(kPanel) + "/ScrollObject/" + std::to_string(i); }
  std::string Text(const std::string& path) const { return UIComponent<VUILabel>(path)->Text(); }
};

TEST_F(BankList, EntriesAreClonedInOrderAndTheScrollStopsOnEveryPage) {
  // The list fills itself in its start, which runs at the first step after loading; before it
  // there are no clones to find.
  w.Step();
  struct Expected {
    const char* shownName;
    const char* icon;
  };
  // "Handful" has seven characters and stays whole; longer names keep eight and gain "...". The
  // accented capital takes two bytes in UTF-8, so "Étoile f" is nine bytes: the cut counts
  // characters and never splits one.
  const Expected expected[] = {
      {"Handful", "IAP_Crystal_1"}, {"Treasury...", "IAP_Money_3"}, {"Étoile f...", "IAP_Crystal_3"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* entry = UI(Entry(i));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->activeInHierarchy());
    // Entries stand 65 units apart from -160, so at -160, -95 and -30.
    EXPECT_EQ(entry->transform().localPosition(), glm::vec3(65.0f * static_cast<float>(i) - 160.0f, 0.0f, 0.0f));
    EXPECT_EQ(Text(Entry(i) + "/name"), expected[i].shownName);
    EXPECT_EQ(Text(Entry(i) + "/PriceText"), "Free");
    EXPECT_EQ(UIComponent<VUIMeshSprite>(Entry(i) + "/Icon")->frameName, expected[i].icon);
    EXPECT_EQ(List().m_iconMeshList.at(static_cast<size_t>(i)).get(), UIComponent<VUIMeshSprite>(Entry(i) + "/Icon"));
    EXPECT_EQ(UIComponent<VUIButtonSelect>(Entry(i) + "/ItemBtn")->IsSelected(), i == 0);
  }
  EXPECT_EQ(List().m_iconNameList, (std::vector<std::string>{"IAP_Crystal_1", "IAP_Money_3", "IAP_Crystal_3"}));
  EXPECT_EQ(UI(std::string(kPanel) + "/ScrollObject/ItemPrefab"), nullptr) << "the template is gone";
  EXPECT_EQ(UI(Entry(3)), nullptr);

  EXPECT_EQ(List().m_pageCount, 4);
  const VUIScroll& scroll = *UIComponent<VUIScroll>(std::string(kPanel) + "/Scroll");
  EXPECT_EQ(List().m_scroll.get(), &scroll);
  EXPECT_FLOAT_EQ(scroll.rangeXMin, -260.0f);
  EXPECT_FLOAT_EQ(scroll.rangeXMax, 260.0f);
  EXPECT_FLOAT_EQ(scroll.borderXMin, -320.0f);
  EXPECT_FLOAT_EQ(scroll.borderXMax, 320.0f);
  // Eight stops, one entry width of 65 apart: 195 - 7 x 65 = -260, which is rangeXMin. Such whole
  // numbers are exact in a float, so plain equality works.
  EXPECT_EQ(scroll.pageX, (std::vector<float>{195, 130, 65, 0, -65, -130, -195, -260}));
}

TEST_F(BankList, ShowingThePanelWritesTheBalancesAndHidesTheButtonsAndTheDescription) {
  w.Step();
  DataCenter::Save().SetMoney(1234567);
  DataCenter::Save().SetCrystal(89);
  // Switched on first, children included, so that finding them off below can only come from
  // showing the panel.
  for (const char* button : {"BUY", "FREE"}) SetActiveRecursively(*UI(std::string(kPanel) + "/" + button), true);
  // Off and on again makes a fresh show after the balances were set. No step follows, so the
  // counters must be written during the activation itself.
  UI(kPanel)->SetActive(false);
  UI(kPanel)->SetActive(true);
  EXPECT_EQ(Text(std::string(kPanel) + "/Money"), "1234567");
  EXPECT_EQ(Text(std::string(kPanel) + "/Crystal"), "89");
  EXPECT_EQ(Text(std::string(kPanel) + "/Dec"), "");
  // activeSelf ignores the parents, so each "Look" child has to be switched off itself, not just
  // hidden by its button.
  for (const char* look : {"BUY", "BUY/Look", "FREE", "FREE/Look"})
    EXPECT_FALSE(UI(std::string(kPanel) + "/" + look)->activeSelf()) << look;

  List().UpdateDec(1);
  EXPECT_EQ(Text(std::string(kPanel) + "/Dec"), "A vault of coins");
  // Follows an entry that has a description, so the empty text proves that -1 clears it.
  List().UpdateDec(-1);  // the free offer
  EXPECT_EQ(Text(std::string(kPanel) + "/Dec"), "");
  engine::LogCapture log;
  // The three entries have indexes 0 to 2, so 3 is the first one past the end.
  List().UpdateDec(3);  // past the list: nothing to show, no crash
  EXPECT_EQ(Text(std::string(kPanel) + "/Dec"), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UtilUIIAP: no entry 3"));

  // Crystals from the offer wall reach the list's counter at once.
  engine::GameObject* wall = w.Create("OfferWall");
  wall->AddComponent<GotTapPointsMono>();
  // 89 + 5 = 94, read with no step and without showing the panel again.
  wall->SendMessage("GotTapPoints", 5);
  EXPECT_EQ(Text(std::string(kPanel) + "/Crystal"), "94");
}

}  // namespace
