// The currency bank through its real scene "IAP": each pack's "Buy" asks for a rewarded video
// and credits exactly its amount once; refusals and given-up grants credit nothing; the ad
// page keeps its touches from the bank; the currency kind, the top bar and the way out.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/ads/AndroidAdmobEnginePlugin.h"
#include "platform/ads/QuickspotEasy.h"
#include "platform/ads/velmora/VelmoraAds.h"
#include "screens/bank/UIIAP.h"
#include "tests/platform/ads/AdsFixture.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using Nav = UtilUIUpdateAttribute;
using Currency = UIIAP::IAPTYPE;

// The publisher's stand-in lives longer than the world whose downloads reach it.
struct WithPublisher {
  ads_test::LoopbackServer server;
};

class Bank : public WithPublisher, public screens_test::ScreenTest {
 protected:
  // The bank as the game reaches it: the ad front-end made by an earlier scene (it outlives
  // scene loads) reads the ads settings there are.
  void OpenBank() {
    if (!QuickspotEasy::instance) engine::Instantiate(engine::Resources::Load<engine::Prefab>("Ads/QuickspotEasy"));
    ASSERT_TRUE(Load("IAP"));
    Open();
  }
  // The bank with rewarded videos on (the publisher's configuration switches them on for the
  // region), `videoSeconds` long; with `fillRate` 1 one is preloaded before the bank is used.
  // The simulated network keeps its script for the world's life, so a reload of the bank
  // sets it again.
  void OpenBankWithVideos(float videoSeconds = 3.0f, float fillRate = 1.0f) {
    server.Serve(ads_test::kConfigPath, R"({"adsType": 2, "useRewardGlobalAndroid": 1})");
    ads_test::WriteAdsSettings(server);
    OpenBank();
    mobile_ads::MobileAdsScript& script = MobileAdsSimulator::Instance()->script;
    script.videoSeconds = videoSeconds;
    script.fillRate = fillRate;
    ASSERT_TRUE(ads_test::StepUntil([] { return Velmora::Plugin::VelmoraAds::Instance()->IsConfigReady(); }));
    if (fillRate > 0.0f) {
      ASSERT_TRUE(ads_test::StepUntil([] { return AndroidAdmobEnginePlugin::IsReady(); }));
    }
    sounds.clear();
  }
  // Buys pack Crystal08 and expects nothing credited, no cover and no page once the request ended.
  void ExpectARefusal(const std::function<void()>& afterBuy = [] {}) {
    const int crystals = Crystals();
    Click(BuyOf("Crystal08"));
    afterBuy();
    w.StepSeconds(0.5f);
    EXPECT_EQ(Crystals(), crystals);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(Page(), nullptr);
    EXPECT_FALSE(log.Contains("IAP: ")) << "no message either";
  }

  static std::string BuyOf(const std::string& pack) {
    return "VUIControl/" + std::string(pack.rfind("Crystal", 0) == 0 ? "Crystal/" : "Coin/") + pack + "/Buy";
  }
  // The open ad page, or null.
  static SimulatedAdPage* Page() {
    SimulatedAdPage* page = MobileAdsSimulator::Instance()->existingPage();
    return page && page->isOpen() ? page : nullptr;
  }
  bool Busy() const { return UI("VUIControl/Busy")->activeSelf(); }
  static int Crystals() { return DataCenter::Save().GetCrystal(); }
  static int Money() { return DataCenter::Save().GetMoney(); }
  int GrantRequests() const { return screens_test::LinesContaining(log, "IAPPlugin: grant request"); }

  engine::LogCapture log;
};

TEST_F(Bank, WithoutVideosEveryPackCreditsItsAmountAtOnceUnderItsProductId) {
  struct Pack {
    const char* parent;
    int amount;
    const char* suffix;
  };
  const std::vector<Pack> crystalPacks = {{"Crystal01", 10, "099cents1"},   {"Crystal02", 32, "299cents1"},
                                          {"Crystal03", 54, "499cents1"},   {"Crystal04", 110, "999cents1"},
                                          {"Crystal05", 225, "1999cents1"}, {"Crystal06", 345, "2999cents1"},
                                          {"Crystal07", 585, "4999cents1"}, {"Crystal08", 1200, "9999cents1"}};
  const std::vector<Pack> moneyPacks = {{"Coin01", 10000, "099cents2"},   {"Coin02", 32000, "299cents2"},
                                        {"Coin03", 54000, "499cents2"},   {"Coin04", 110000, "999cents2"},
                                        {"Coin05", 225000, "1999cents2"}, {"Coin06", 345000, "2999cents2"},
                                        {"Coin07", 585000, "4999cents2"}, {"Coin08", 1200000, "9999cents2"}};
  // No ads settings: no configuration is fetched, and rewarded requests are granted at once.
  std::ofstream(w.dataDir() / "services.json") << R"({"productIdPrefix": "com.example.velmora"})";
  const int crystalsAtStart = Crystals(), moneyAtStart = Money();
  for (const Currency currency : {Currency::CRYSTAL, Currency::MONEY}) {
    DataCenter::State().IAPtype = currency;
    OpenBank();
    for (const Pack& pack : currency == Currency::CRYSTAL ? crystalPacks : moneyPacks) {
      SCOPED_TRACE(pack.parent);
      const int crystals = Crystals(), money = Money();
      Click(BuyOf(pack.parent));
      EXPECT_EQ(Crystals() - crystals, currency == Currency::CRYSTAL ? pack.amount : 0);
      EXPECT_EQ(Money() - money, currency == Currency::MONEY ? pack.amount : 0);
      EXPECT_TRUE(log.Contains(std::string(" for com.example.velmora.") + pack.suffix + " x 1"));
      EXPECT_FALSE(Busy());
      EXPECT_EQ(sounds, std::vector<std::string>{"Meu_Button_BuyItem"});
      sounds.clear();
    }
  }
  DataCenter::Reset();  // the next run reads the save file
  EXPECT_EQ(Crystals() - crystalsAtStart, 2561);
  EXPECT_EQ(Money() - moneyAtStart, 2561000);
}

TEST_F(Bank, AFullBalanceStaysAtTheLargestCountInsteadOfTurningNegative) {
  DataCenter::Save().SetCrystal(std::numeric_limits<int32_t>::max() - 5);
  OpenBank();
  Click(BuyOf("Crystal01"));
  EXPECT_EQ(Crystals(), std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Bank: the balance is full"));
}

TEST_F(Bank, AWatchedVideoCreditsThePackOnceAndThePageKeepsTheBankUntouchedUntilClosed) {
  OpenBankWithVideos(1.0f);
  const int crystals = Crystals();
  Click(BuyOf("Crystal02"));
  ASSERT_NE(Page(), nullptr);
  EXPECT_TRUE(Busy());
  EXPECT_EQ(Crystals(), crystals);
  EXPECT_EQ(sounds, std::vector<std::string>{"Meu_Button_BuyItem"});

  w.StepSeconds(1.2f);  // the reward: the pack is credited, the busy cover goes
  EXPECT_EQ(Crystals(), crystals + 32);
  EXPECT_FALSE(Busy());
  ASSERT_NE(Page(), nullptr) << "the page waits to be closed";
  // The bank lies open under the page now, but the page takes every touch.
  sounds.clear();
  Click(BuyOf("Crystal03"));
  Click("VUIControl/Crystal/GoToCoin");
  Click("VUIControl/Back");
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(GrantRequests(), 1);
  EXPECT_EQ(VUIFade().state, VUIFade::State::Idle);

  ads_test::TapPageClose(w);  // the second answer, false, changes nothing
  EXPECT_EQ(log.Count("RewardedAd finished! True"), 1);
  EXPECT_EQ(log.Count("RewardedAd finished! False"), 1);
  EXPECT_EQ(Crystals(), crystals + 32);
  DataCenter::Reset();
  EXPECT_EQ(Crystals(), crystals + 32);
}

TEST_F(Bank, AVideoClosedBeforeItsRewardOrNoNetworkCreditsNothingAndEndsQuietly) {
  OpenBankWithVideos();
  {
    SCOPED_TRACE("closed before the reward");
    ExpectARefusal([this] {
      ASSERT_NE(Page(), nullptr);
      ads_test::TapPageClose(w);
    });
  }
  {
    SCOPED_TRACE("no network");
    w->app().reachability = engine::NetworkReachability::NotReachable;
    ExpectARefusal();
  }
}

TEST_F(Bank, NoVideoReadyCreditsNothingAndEndsQuietly) {
  OpenBankWithVideos(3.0f, 0.0f);
  ExpectARefusal();
}

// A grant whose video lasts `videoSeconds`, bought and waited for until just past 90 s.
class BankTimeOut : public Bank {
 protected:
  // Returns the crystals before the purchase. A minute and a half in few frames: frames of
  // 5/16 s until just before the end, then frames of 1/50 s around it. What the bank draws is
  // put away meanwhile: drawing it is most of a frame's cost under the sanitizers, and nothing
  // of the wait depends on it.
  int BuyAndWaitPastNinetySeconds(float videoSeconds) {
    static constexpr const char* kDrawn[] = {"VUIControl/Crystal", "VUIControl/Coin", "VUIControl/Attribute",
                                             "VUIControl/Background"};
    OpenBankWithVideos(videoSeconds);
    const int crystals = Crystals();
    Click(BuyOf("Crystal01"));
    for (const char* path : kDrawn) UI(path)->SetActive(false);
    w->SetFixedDeltaTime(0.3125);
    w.StepSeconds(89.5f);
    EXPECT_TRUE(Busy());
    w->SetFixedDeltaTime(0.02);
    w.StepSeconds(0.7f);  // past the reward, or past the time-out and then the reward
    w->SetFixedDeltaTime(1.0 / 60.0);
    for (const char* path : kDrawn) UI(path)->SetActive(true);
    EXPECT_FALSE(Busy());
    return crystals;
  }
};

TEST_F(BankTimeOut, AGrantAnsweredJustBeforeNinetySecondsIsCredited) {
  const int crystals = BuyAndWaitPastNinetySeconds(89.8f);
  EXPECT_EQ(Crystals(), crystals + 10);
  EXPECT_FALSE(log.Contains("IAP: Connection timed out!"));
}

TEST_F(BankTimeOut, AGrantAnsweredJustAfterNinetySecondsIsGivenUpAndItsLateAnswerCreditsNothing) {
  const int crystals = BuyAndWaitPastNinetySeconds(90.1f);
  EXPECT_EQ(Crystals(), crystals);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "IAP: Connection timed out!"));
  EXPECT_EQ(log.Count("RewardedAd finished! True"), 1) << "the late answer came";
  ads_test::TapPageClose(w);
  EXPECT_EQ(Crystals(), crystals);

  // The next grant, with a video of its own, credits its pack once.
  MobileAdsSimulator::Instance()->script.videoSeconds = 1.0f;
  ASSERT_TRUE(ads_test::StepUntil([] { return AndroidAdmobEnginePlugin::IsReady(); }));
  Click(BuyOf("Crystal01"));
  w.StepSeconds(1.2f);
  ads_test::TapPageClose(w);
  EXPECT_EQ(Crystals(), crystals + 10);
}

TEST_F(Bank, TheCurrencyKindSwitchesTheListAndOutlivesSceneLoads) {
  AddToBuildList({"WorldMap"});
  OpenBank();
  EXPECT_NE(engine::GameObject::Find(UIIAP::kMenuAudioName), nullptr) << "the menu audio object the bank made";
  EXPECT_EQ(UI("VUIControl/Crystal")->transform().position(), glm::vec3(0.0f));
  EXPECT_EQ(UI("VUIControl/Coin")->transform().position(), glm::vec3(1000.0f, 0.0f, 0.0f));

  Click("VUIControl/Crystal/GoToCoin");
  EXPECT_EQ(DataCenter::State().IAPtype, Currency::MONEY);
  EXPECT_EQ(VUIFade().fadeOutScene, "IAP");
  EXPECT_EQ(Nav::GetLastScene(), "IAP");
  EXPECT_EQ(sounds, std::vector<std::string>{"Meu_Button_Click"});
  FinishFadeOut();
  ASSERT_EQ(ActiveScene(), "IAP");
  Open();
  EXPECT_EQ(UI("VUIControl/Coin")->transform().position(), glm::vec3(0.0f));
  EXPECT_EQ(UI("VUIControl/Crystal")->transform().position(), glm::vec3(1000.0f, 0.0f, 0.0f));

  // Another screen and back: the bank still shows money.
  Click("VUIControl/Back");
  FinishFadeOut();
  ASSERT_TRUE(Load("IAP"));
  Open();
  EXPECT_EQ(UI("VUIControl/Coin")->transform().position(), glm::vec3(0.0f));

  Click("VUIControl/Coin/GoToCrystal");
  EXPECT_EQ(DataCenter::State().IAPtype, Currency::CRYSTAL);
  FinishFadeOut();
  Open();
  EXPECT_EQ(UI("VUIControl/Crystal")->transform().position(), glm::vec3(0.0f));
}

TEST_F(Bank, ButtonsLeadWhereTheyShouldRememberingTheBank) {
  struct Case {
    const char* control;
    const char* fadesTo;
    const char* slot;  // the next-scene slot afterwards, "" for none
    const char* sound;
  };
  const Case cases[] = {
      {"VUIControl/Back", "WorldMap", "", "Meu_Button_Back"}, {"Items/Map", "WorldMap", "", "Meu_Button_Click"},
      {"Items/Base", "Base", "", "Meu_Button_Click"},         {"Items/Shop", "Loading", "Shop", "Meu_Button_Click"},
      {"Items/Options", "Options", "", "Meu_Button_Click"},   {"Items/VMarket", "IAP", "", "Meu_Button_Click"},
  };
  AddToBuildList({"WorldMap", "Base", "Shop"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    Nav::ResetNavigation();
    OpenBank();
    const bool inMenu = std::string(c.control).rfind("Items/", 0) == 0;
    if (inMenu) {
      Click("VUIControl/Attribute/MenuBar/Function");
      EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_ButtonTop_Slipout", "Meu_Button_Click"}));
      w.StepSeconds(0.4f);
      sounds.clear();
    }
    Click(inMenu ? std::string("VUIControl/Attribute/MenuBar/") + c.control : c.control);
    EXPECT_EQ(VUIFade().state, VUIFade::State::FadeOut);
    EXPECT_EQ(VUIFade().fadeOutScene, c.fadesTo);
    EXPECT_EQ(Nav::GetNextScene().value_or(""), c.slot);
    EXPECT_EQ(Nav::GetLastScene(), "IAP");
    EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
  }
}

TEST_F(Bank, TheTopBarMenuClosesWithItsOwnSoundAndAchievementsAndRankOnlyClick) {
  OpenBank();
  Click("VUIControl/Attribute/MenuBar/Function");
  w.StepSeconds(0.4f);
  Click("VUIControl/Attribute/MenuBar/Items/Achievements");
  Click("VUIControl/Attribute/MenuBar/Items/Rank");
  Click("VUIControl/Attribute/MenuBar/Function");
  EXPECT_EQ(VUIFade().state, VUIFade::State::Idle);
  EXPECT_EQ(Nav::HistoryDepth(), 0u);
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_ButtonTop_Slipout", "Meu_Button_Click", "Meu_Button_Click",
                                              "Meu_Button_Click", "Meu_ButtonTop_Slipin", "Meu_Button_Click"}));
}

}  // namespace
