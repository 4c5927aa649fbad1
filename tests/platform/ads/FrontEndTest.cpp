// The ad front-end: how interstitials and rewarded requests are routed by the network, the
// downloaded configuration and the preload queue, and the sample screen that exercises both.
#include "platform/ads/AndroidAdmobEnginePlugin.h"
#include "platform/ads/QuickspotEasy.h"
#include "platform/ads/velmora/VelmoraAds.h"
#include "platform/ads/velmora/VelmoraTextTip.h"
#include "tests/platform/ads/AdsFixture.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

using ads_test::Answers;
using ads_test::kConfigPath;
using ads_test::kPagePath;

// Starts the ad front-end from its prefab or from a scene and follows each request to where it
// ends: an immediate answer, a toast, an opened web page or the SDK's ad page. The server's texts
// and the settings file are prepared before the front-end starts. The configuration arrives from
// the loopback server's thread, so tests that depend on it wait with StepUntil, which steps frames
// against real time, while ad loads and videos run on stepped world time.
class FrontEndTest : public ads_test::AdsTest {
 protected:
  // The front-end as scenes place it, started.
  QuickspotEasy* StartFrontEnd(bool autoShow = false) {
    engine::GameObject* go = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Ads/QuickspotEasy"));
    EXPECT_NE(go, nullptr);
    auto* frontEnd = go->GetComponent<QuickspotEasy>();
    // Set between creation and the first frame, so the value is in place when the front-end
    // starts.
    frontEnd->auto_show = autoShow;
    w.Step();
    return frontEnd;
  }
  QuickspotEasy* StartWithConfiguration(const std::string& config, bool autoShow = false) {
    server.Serve(kConfigPath, config);
    server.Serve(kPagePath, "<html></html>");
    WriteSettings();
    QuickspotEasy* frontEnd = StartFrontEnd(autoShow);
    // An expectation rather than an assertion, because the helper has to return the front-end;
    // gtest's fatal assertions need a function returning void.
    EXPECT_TRUE(StepUntil([] { return Velmora::Plugin::VelmoraAds::Instance()->IsConfigReady(); }));
    return frontEnd;
  }
  static SimulatedAdPage* Page() { return MobileAdsSimulator::Instance()->existingPage(); }
  // The toast's text while it is on screen; empty when it is not.
  static std::string Toast() {
    // The toast is found by its clone name, so no such object in the world counts as no toast.
    engine::GameObject* tip = engine::GameObject::Find("VelmoraTextTip(Clone)");
    return tip ? tip->GetComponent<VelmoraTextTip>()->uiText->Text() : "";
  }
};

TEST_F(FrontEndTest, WithoutNetworkARewardedRequestShowsOneToastAndIsRefusedAtOnce) {
  QuickspotEasy* frontEnd = StartWithConfiguration(R"({"adsType": 2, "useRewardGlobalAndroid": 1})");
  // Cut only after the configuration has arrived, so the refusal is due to the missing network and
  // not to a missing configuration.
  w->app().reachability = engine::NetworkReachability::NotReachable;
  Answers answers;
  frontEnd->ShowRewardedAd(answers.Callback());
  EXPECT_EQ(answers.got, std::vector<bool>{false});
  EXPECT_EQ(Toast(), "No network connection. Please check your network and try again.");
  // Leaves time for a second answer or a late video, neither of which may come.
  w.StepSeconds(5.0f);
  EXPECT_EQ(answers.got.size(), 1u);
  EXPECT_FALSE(Page() && Page()->isOpen());
}

TEST_F(FrontEndTest, RewardedRequestsFollowTheConfiguration) {
  struct Case {
    const char* name;
    const char* config;  // null: no address set, nothing fetched
    float fillRate;
    // What the callback has received when ShowRewardedAd returns, before another frame runs.
    std::vector<bool> answersAtOnce;
    const char* toast;
    bool videoShown;
  };
  // With no configuration, or with the global switch off, the reward is granted at once without a
  // video. The second case turns the other region's switch on, so reading the wrong one would
  // change the result. With rewards on, an empty queue refuses with a toast, while a preloaded
  // video opens the page and leaves the answer to come later.
  const Case cases[] = {
      {"no configuration", nullptr, 1, {true}, "", false},
      {"switched off in the region",
       R"({"adsType": 2, "useRewardGlobalAndroid": 0, "useRewardChinaAndroid": 1})",
       1,
       {true},
       "",
       false},
      {"on, nothing preloaded",
       R"({"adsType": 2, "useRewardGlobalAndroid": 1})",
       0,
       {false},
       "No video is ready yet. Please try again in a moment.",
       false},
      {"on, a video preloaded", R"({"adsType": 2, "useRewardGlobalAndroid": 1})", 1, {}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a world of its own beside the fixture's w. StepUntil steps World::Current(),
    // so the loop relies on this newer world being the current one.
    engine::testing::TestWorld world;
    // Scripted before the front-end exists, because its start sets off the preload that these
    // values decide.
    MobileAdsSimulator::Instance()->script.fillRate = c.fillRate;
    MobileAdsSimulator::Instance()->script.loadSeconds = 0.1f;
    QuickspotEasy* frontEnd = nullptr;
    if (c.config) {
      server.Serve(kConfigPath, c.config);
      WriteSettings();
      frontEnd = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Ads/QuickspotEasy"))
                     ->GetComponent<QuickspotEasy>();
      ASSERT_TRUE(StepUntil([] { return Velmora::Plugin::VelmoraAds::Instance()->IsConfigReady(); }));
      // Twice the 0.1 s load time, so the preload has either arrived or failed before the request
      // is made.
      world.StepSeconds(0.2f);
    } else {
      frontEnd = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Ads/QuickspotEasy"))
                     ->GetComponent<QuickspotEasy>();
      // No settings are written in this branch, so there is no configuration to wait for and a few
      // frames are enough.
      world.Step(5);
    }
    Answers answers;
    frontEnd->ShowRewardedAd(answers.Callback());
    EXPECT_EQ(answers.got, c.answersAtOnce);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(Page() && Page()->isOpen(), c.videoShown);
  }
}

TEST_F(FrontEndTest, AnInterstitialWaitsForTheConfigurationAndThePageAndShowsOnce) {
  server.Serve(kConfigPath, R"({"adsType": 0})");
  server.Serve(kPagePath, "<html></html>");
  WriteSettings();
  QuickspotEasy* frontEnd = StartFrontEnd(true);
  // One frame has passed and the configuration is not back yet, so the request is only noted; the
  // flag drops once the interstitial is shown.
  EXPECT_TRUE(frontEnd->m_wait_to_show);
  EXPECT_TRUE(engine::Application::openedUrls().empty());
  EXPECT_TRUE(log.Contains("quickspot init app-1,inter-1,reward-1"));
  EXPECT_TRUE(log.Contains("quickspot request INTERSTITIAL 1"));
  ASSERT_TRUE(StepUntil([] { return !engine::Application::openedUrls().empty(); }));
  EXPECT_FALSE(frontEnd->m_wait_to_show);
  EXPECT_TRUE(log.Contains("quickspot show INTERSTITIAL 1"));
  // Searching backwards from position 0 can match only at the start, so this tests the address as
  // a prefix and leaves the rest of the query open.
  EXPECT_EQ(engine::Application::openedUrls()[0].rfind(server.Url(kPagePath) + "?lang=English", 0), 0u);
  // Further frames must not open the page a second time.
  w.Step(30);
  EXPECT_EQ(engine::Application::openedUrls().size(), 1u);
  EXPECT_FALSE(Page() && Page()->isOpen()) << "no SDK interstitial besides";
}

TEST_F(FrontEndTest, AnSdkConfigurationShowsAnSdkInterstitial) {
  MobileAdsSimulator::Instance()->script.loadSeconds = 0.1f;
  QuickspotEasy* frontEnd = StartWithConfiguration(R"({"adsType": 3})", true);
  // Two waits are involved: the configuration has to arrive before the front-end can choose the
  // SDK, and the interstitial then takes its own 0.1 s to load.
  ASSERT_TRUE(StepUntil([] { return Page() && Page()->isOpen(); }));
  EXPECT_EQ(Page()->showing()->format(), mobile_ads::AdFormat::Interstitial);
  EXPECT_FALSE(frontEnd->m_wait_to_show);
  // The page is being served, so zero hits mean the front-end never asked for it under this
  // configuration.
  EXPECT_EQ(server.Hits(kPagePath), 0);
  EXPECT_TRUE(engine::Application::openedUrls().empty());
}

TEST_F(FrontEndTest, HideCancelsAWaitingInterstitial) {
  // Written without a configuration address, so no download can release the interstitial, and it
  // stays waiting until Hide.
  WriteSettings(R"({})", false);
  QuickspotEasy* frontEnd = StartFrontEnd();
  frontEnd->Show();
  EXPECT_TRUE(frontEnd->m_wait_to_show);
  frontEnd->Hide();
  EXPECT_FALSE(frontEnd->m_wait_to_show);
}

TEST_F(FrontEndTest, TheSceneLoadedAgainKeepsTheFirstFrontEndAndDestroysTheSecond) {
  WriteSettings(R"({})", false);
  ASSERT_TRUE(w.LoadScene("Splash"));
  w.Step();
  // Kept from before the second load, so the identity check below compares against the original
  // object.
  engine::Ref<QuickspotEasy> first = QuickspotEasy::instance;
  ASSERT_TRUE(first);
  ASSERT_TRUE(w.LoadScene("Splash"));
  // Gives the second front-end time to wake, notice the first and be destroyed before the objects
  // are counted.
  w.Step(2);
  EXPECT_EQ(QuickspotEasy::instance.get(), first.get());
  EXPECT_EQ(log.Count("同时存在多个QuickspotEasy！"), 1);
  EXPECT_EQ(engine::FindObjectsOfType<QuickspotEasy>().size(), 1u);
  EXPECT_EQ(log.Count("quickspot init app-1,inter-1,reward-1"), 1) << "the second never initialises";
}

TEST_F(FrontEndTest, TheSampleScreenPlaysARewardedVideoAndLogsBothAnswers) {
  server.Serve(kConfigPath, R"({"adsType": 2, "useRewardGlobalAndroid": 1})");
  WriteSettings();
  // The front-end wakes in the game's first scene and stays for the sample screen.
  ASSERT_TRUE(w.LoadScene("Splash"));
  w.Step();
  ASSERT_TRUE(w.LoadScene("AdsSample"));
  // Both waits are needed before the tap: without a configuration the reward would be granted with
  // no video, and with an empty queue it would be refused with a toast.
  ASSERT_TRUE(StepUntil([] { return AndroidAdmobEnginePlugin::IsReady(); }));
  ASSERT_TRUE(StepUntil([] { return Velmora::Plugin::VelmoraAds::Instance()->IsConfigReady(); }));
  VUI* ui = VUI::Instance("VUI");
  ASSERT_NE(ui, nullptr);
  Tap(*ui, "VUIControl/Rewarded");
  ASSERT_TRUE(Page() && Page()->isOpen());
  EXPECT_EQ(Page()->title->Text(), "Rewarded video");
  // Passes the three seconds of the quick network's videos; the page stays open because that
  // script turns autoClose off.
  w.StepSeconds(3.1f);
  EXPECT_EQ(Page()->countdown->Text(), "Reward earned - close the video");
  TapPageClose();
  // One viewing logs both answers: True when the video has played to its end, False when the page
  // is closed.
  EXPECT_EQ(log.Count("视频奖励 True"), 1);
  EXPECT_EQ(log.Count("视频奖励 False"), 1);

  Tap(*ui, "VUIControl/Interstitial");
  // The interstitial is loaded only after the tap, so the page opens some frames later. Page() can
  // be used without a null check here because the rewarded video has already created it.
  ASSERT_TRUE(StepUntil([] { return Page()->isOpen(); }));
  EXPECT_EQ(Page()->title->Text(), "Advertisement");
}

}  // namespace
