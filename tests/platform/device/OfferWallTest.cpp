// The offer wall's callback: points become saved crystals once, and the counters on screen
// are rewritten; nothing else reaches the save.
#include <gtest/gtest.h>

#include <climits>

#include "data/DataCenter.h"
#include "data/tables/FileUtil.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "platform/Register.h"
#include "platform/device/CurrencyCounter.h"
#include "platform/device/GotTapPointsMono.h"

namespace {

// Stands for the run scene's weapon and bank lists: records the balance it was told to show.
class FakeCounter : public engine::Component, public CurrencyCounter {
 public:
  void UpdateMoney() override { shown.push_back(DataCenter::Save().GetCrystal()); }
  std::vector<int> shown;
};

class OfferWallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPlatformTypes(engine::Registry::Instance());
    DataCenter::Reset();
    DataCenter::Save().SetCrystal(40);
    DataCenter::Save().Save();
    wall = world.Create("OfferWall");
    wall->AddComponent<GotTapPointsMono>();
    shop = world.CreateWith<FakeCounter>("ShopWeapons");
    bank = world.CreateWith<FakeCounter>("BankList");
    hidden = world.CreateWith<FakeCounter>("HiddenList");
    hidden->gameObject().SetActive(false);
  }
  void TearDown() override { DataCenter::Reset(); }

  // The crystals in the file, as the next start of the game reads them.
  static int SavedCrystals() {
    DataCenter::Reset();
    return DataCenter::Save().GetCrystal();
  }

  engine::testing::TestWorld world;
  engine::GameObject* wall = nullptr;
  FakeCounter *shop = nullptr, *bank = nullptr, *hidden = nullptr;
};

}  // namespace

TEST_F(OfferWallTest, PointsAreCreditedOnceSavedAndShown) {
  engine::LogCapture log;
  wall->SendMessage("GotTapPoints", 25);
  EXPECT_EQ(DataCenter::Save().GetCrystal(), 65);
  EXPECT_EQ(log.Count("Save Save.xml"), 1) << "the save is written once";
  EXPECT_EQ(shop->shown, std::vector<int>{65});
  EXPECT_EQ(bank->shown, std::vector<int>{65});
  EXPECT_TRUE(hidden->shown.empty()) << "a list that is not in view is refreshed when it opens";
  EXPECT_EQ(SavedCrystals(), 65);
}

TEST_F(OfferWallTest, NothingOrAbsurdAmountsCreditNothingAndLeaveTheSaveAlone) {
  const struct {
    int points;
    bool logged;
  } cases[] = {{0, false}, {-5, false}, {INT_MIN, false}, {GotTapPointsMono::kMaxTapPoints + 1, true}, {INT_MAX, true}};
  // Any write of the save would replace this mark.
  const std::string saved = FileUtil::ReadSave("Save.xml") + "<!-- untouched -->";
  ASSERT_TRUE(FileUtil::WriteSave("Save.xml", saved));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    engine::LogCapture log;
    wall->SendMessage("GotTapPoints", c.points);
    EXPECT_EQ(DataCenter::Save().GetCrystal(), 40);
    EXPECT_EQ(FileUtil::ReadSave("Save.xml"), saved);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), c.logged ? 1u : 0u);
  }
  EXPECT_TRUE(shop->shown.empty());
  EXPECT_EQ(SavedCrystals(), 40);
}

TEST_F(OfferWallTest, TheBalanceStopsAtItsLargestValueInsteadOfWrapping) {
  DataCenter::Save().SetCrystal(INT_MAX - 10);
  wall->SendMessage("GotTapPoints", GotTapPointsMono::kMaxTapPoints);
  EXPECT_EQ(DataCenter::Save().GetCrystal(), INT_MAX);
  EXPECT_EQ(shop->shown, std::vector<int>{INT_MAX});
  EXPECT_EQ(SavedCrystals(), INT_MAX);
}
