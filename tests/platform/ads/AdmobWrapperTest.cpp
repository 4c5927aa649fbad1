// The mobile-ads wrapper over the simulated SDK: the preload queue, rewarded answers, retries,
// interstitials and the test devices of every request.
#include "platform/ads/AndroidAdmobEnginePlugin.h"
#include "platform/ads/sdk/MobileAds.h"
#include "platform/ads/sdk/SimulatedAdPage.h"
#include "platform/ads/velmora/VelmoraAds.h"
#include "tests/platform/ads/AdsFixture.h"

namespace {

using ads_test::Answers;

// Drives the wrapper's static calls against the simulated SDK, whose script decides load time,
// video length, fill and failures. Most tests follow one path: Init asks for a rewarded preload,
// stepping the world lets it arrive, a show call opens the page, and time or a tap on the close
// button ends it. Results are read from the callback's answers, the log and the simulator's list
// of requests. A script value has to be set before the load or show it is meant to affect.
class AdmobWrapperTest : public ads_test::AdsTest {
 protected:
  void SetUp() override {
    // The script lives in the simulator's singleton, so it is put back to its defaults before this
    // fixture's own timings are set.
    Script() = {};
    Script().loadSeconds = 0.5f;
    Script().videoSeconds = 3.0f;
  }
  static mobile_ads::MobileAdsScript& Script() { return MobileAdsSimulator::Instance()->script; }
  static size_t Requests() { return MobileAdsSimulator::Instance()->requests.size(); }
  static SimulatedAdPage* Page() { return MobileAdsSimulator::Instance()->existingPage(); }
  static void Init() { AndroidAdmobEnginePlugin::Initialize("app-1", "inter-1", "reward-1"); }
  // Leaves one rewarded video in the queue and one request counted: 0.6 s outlasts the scripted
  // 0.5 s load.
  void InitAndPreload() {
    Init();
    w.StepSeconds(0.6f);
    ASSERT_TRUE(AndroidAdmobEnginePlugin::IsReady());
  }
  void TapClose() { TapPageClose(); }
};

TEST_F(AdmobWrapperTest, AVideoWatchedToTheEndAnswersTrueThenFalseAndTheNextIsPreloaded) {
  InitAndPreload();
  Answers answers;
  AndroidAdmobEnginePlugin::ShowRewardedAd(answers.Callback());
  EXPECT_TRUE(log.Contains("RewardAd显示缓存广告视频"));
  // Showing takes the video out of the queue at once, and its replacement is not asked for until
  // the page closes.
  EXPECT_FALSE(AndroidAdmobEnginePlugin::IsReady());
  ASSERT_TRUE(Page()->isOpen());
  // Just past the scripted three seconds, with the page still open, so the reward is seen apart
  // from the closing answer.
  w.StepSeconds(3.1f);
  EXPECT_EQ(answers.got, std::vector<bool>{true}) << "the reward comes when the video has played";
  EXPECT_TRUE(log.Contains("RewardAd视频奖励成功"));
  TapClose();
  EXPECT_FALSE(Page()->isOpen());
  EXPECT_EQ(answers.got, (std::vector<bool>{true, false}));
  EXPECT_TRUE(log.Contains("RewardAd广告视频关闭"));
  EXPECT_EQ(Requests(), 2u) << "closing a preloaded video preloads the next";
  w.StepSeconds(0.6f);
  EXPECT_TRUE(AndroidAdmobEnginePlugin::IsReady());
}

TEST_F(AdmobWrapperTest, AVideoClosedEarlyAnswersFalseAlone) {
  InitAndPreload();
  Answers answers;
  AndroidAdmobEnginePlugin::ShowRewardedAd(answers.Callback());
  w.StepSeconds(1.0f);
  TapClose();
  // Runs on past the moment the video would have ended, to show that no late true follows the
  // false.
  w.StepSeconds(3.0f);
  EXPECT_EQ(answers.got, std::vector<bool>{false});
}

TEST_F(AdmobWrapperTest, APreloadedVideoThatFailsToShowGetsNoAnswerAndIsReplacedLater) {
  InitAndPreload();
  // Set after the preload has arrived, so the load succeeds and only the showing fails.
  Script().failToShowRate = 1.0f;
  Answers answers;
  AndroidAdmobEnginePlugin::ShowRewardedAd(answers.Callback());
  w.Step(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RewardAd广告视频显示失败 The ad failed to show"));
  EXPECT_FALSE(Page() && Page()->isOpen());
  EXPECT_EQ(Requests(), 1u) << "no new preload in the frame of the failure";
  // The replacement waits for the first retry delay; the extra 0.6 s covers its 0.5 s load.
  w.StepSeconds(AndroidAdmobEnginePlugin::kFirstRetrySeconds + 0.6f);
  EXPECT_EQ(Requests(), 2u);
  EXPECT_TRUE(AndroidAdmobEnginePlugin::IsReady());
  // The caller hears nothing here, unlike an on-demand video that cannot load, which answers
  // false.
  EXPECT_TRUE(answers.got.empty());
}

TEST_F(AdmobWrapperTest, WithTheQueueEmptyAVideoIsLoadedOnDemandAndNoPreloadFollowsIt) {
  InitAndPreload();
  Answers first, second;
  AndroidAdmobEnginePlugin::ShowRewardedAd(first.Callback());
  TapClose();  // starts the next preload, which is not back yet
  ASSERT_FALSE(AndroidAdmobEnginePlugin::IsReady());
  AndroidAdmobEnginePlugin::ShowRewardedAd(second.Callback());
  EXPECT_TRUE(log.Contains("RewardAd显示广告视频"));
  // The three are the preload from Init, the one started by closing the first video, and this
  // on-demand load.
  EXPECT_EQ(Requests(), 3u);
  w.StepSeconds(0.6f);
  ASSERT_TRUE(Page()->isOpen()) << "shown as soon as it has loaded";
  w.StepSeconds(3.1f);
  TapClose();
  EXPECT_EQ(first.got, std::vector<bool>{false});
  EXPECT_EQ(second.got, (std::vector<bool>{true, false}));
  w.StepSeconds(2.0f);
  EXPECT_EQ(Requests(), 3u);
  // The preload started by the first close arrived while the second video was loading or playing.
  // It still fills the queue, and closing the on-demand video asks for no other.
  EXPECT_EQ(AndroidAdmobEnginePlugin::preloadedCount(), 1u);
}

TEST_F(AdmobWrapperTest, AnOnDemandVideoThatCannotLoadAnswersFalse) {
  // Set before Init, so the preload fails too and cannot serve the request from the queue.
  Script().fillRate = 0.0f;
  Init();
  Answers answers;
  AndroidAdmobEnginePlugin::ShowRewardedAd(answers.Callback());
  w.StepSeconds(0.6f);
  EXPECT_EQ(answers.got, std::vector<bool>{false});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RewardAd广告视频加载失败 No fill"));
}

TEST_F(AdmobWrapperTest, FailedPreloadsAreRetriedLaterAndLaterUntilOneLoads) {
  Script().fillRate = 0.0f;
  Script().loadSeconds = 0.0f;  // every answer at the next frame
  Init();
  // The entry at 0 stands for the load that Init itself starts; the loop adds the time of each
  // later one.
  std::vector<float> loadTimes{0.0f};
  size_t seen = Requests();
  const float start = engine::Time::time();
  while (engine::Time::time() - start < 15.0f) {
    w.Step();
    // A change in the request count marks a new load, and its time is taken relative to the start.
    if (Requests() != seen) loadTimes.push_back(engine::Time::time() - start), seen = Requests();
  }
  // Answers a frame after each load; retries 2, 4 and 8 s after the failures.
  ASSERT_EQ(loadTimes.size(), 4u);
  // The delays add up: 2, then 2 + 4 = 6, then 6 + 8 = 14. The next load would come at about 30,
  // outside the 15 s window. The tolerances widen because each round also costs a frame or so for
  // the answer.
  EXPECT_NEAR(loadTimes[1], 2.0f, 0.05f);
  EXPECT_NEAR(loadTimes[2], 6.0f, 0.07f);
  EXPECT_NEAR(loadTimes[3], 14.0f, 0.1f);
  EXPECT_EQ(AndroidAdmobEnginePlugin::failedPreloadsInARow(), 4) << "the fourth load has failed too";

  Script().fillRate = 1.0f;
  // The loop stopped at about 15 s and the fifth load is due at about 30 s; 16.5 s more reaches
  // past it.
  w.StepSeconds(16.5f);
  EXPECT_TRUE(AndroidAdmobEnginePlugin::IsReady());
  EXPECT_EQ(AndroidAdmobEnginePlugin::failedPreloadsInARow(), 0);
  EXPECT_EQ(Requests(), 5u) << "a loaded video ends the retries";

  // The delay doubles with each failure up to a limit of 60 s: five failures give 32, and six
  // would give 64 but are held at 60. The 1000 checks that a long row of failures stays at the
  // limit.
  const std::pair<int, float> delays[] = {{1, 2.0f}, {2, 4.0f}, {3, 8.0f}, {5, 32.0f}, {6, 60.0f}, {1000, 60.0f}};
  for (auto [failures, seconds] : delays) EXPECT_FLOAT_EQ(AndroidAdmobEnginePlugin::RetryDelay(failures), seconds);
}

TEST_F(AdmobWrapperTest, ShowingAnInterstitialAgainDestroysTheFirst) {
  Init();
  AndroidAdmobEnginePlugin::Show();
  AndroidAdmobEnginePlugin::Show();
  // Both calls start a load, but only the second ad lives to be shown, hence two lines here and
  // one below.
  EXPECT_EQ(log.Count("RewardAd插入广告开始缓存... inter-1"), 2);
  w.StepSeconds(0.6f);
  EXPECT_EQ(log.Count("RewardAd显示插入广告视频"), 1);
  ASSERT_TRUE(Page()->isOpen());
  EXPECT_EQ(Page()->showing()->format(), mobile_ads::AdFormat::Interstitial);
}

TEST_F(AdmobWrapperTest, RequestsCarryTheConfigurationsTestDevicesOnceItHasCome) {
  WriteSettings();
  server.Serve(ads_test::kConfigPath, R"({"adsType": 2, "admobTestDeviceIds": "dev-a,dev-b"})");
  Init();
  // Init sends its first request before the configuration has been downloaded, so no test devices
  // are known yet.
  EXPECT_TRUE(MobileAdsSimulator::Instance()->requests.back().testDevices.empty());
  EXPECT_TRUE(log.Contains("正式设备"));
  EXPECT_TRUE(log.Contains("identifier = com.velmora.strike"));

  auto* ads = Velmora::Plugin::VelmoraAds::Instance();
  struct Case {
    const char* ids;
    std::vector<std::string> devices;
  };
  // A list, a single id and none, in that order, so the last case also shows that earlier devices
  // are dropped again.
  const Case cases[] = {{"dev-a,dev-b", {"dev-a", "dev-b"}}, {"solo", {"solo"}}, {"", {}}};
  for (const Case& c : cases) {
    server.Serve(ads_test::kConfigPath, std::string(R"({"adsType": 2, "admobTestDeviceIds": ")") + c.ids + "\"}");
    // Counted before Initialize, so the wait below needs a fresh download. The ids are compared as
    // well, because the server counts a hit before its answer has reached the client.
    const int hits = server.Hits(ads_test::kConfigPath);
    ads->Initialize();
    ASSERT_TRUE(StepUntil([&] {
      return server.Hits(ads_test::kConfigPath) > hits && ads->IsConfigReady() &&
             ads->Config()->admobTestDeviceIds == c.ids;
    }));
    // The request is recorded as soon as Show is called, so the newest entry can be read without
    // waiting for the load.
    AndroidAdmobEnginePlugin::Show();
    EXPECT_EQ(MobileAdsSimulator::Instance()->requests.back().testDevices, c.devices) << c.ids;
  }
  EXPECT_TRUE(log.Contains("测试设备 dev-a,dev-b"));
}

TEST_F(AdmobWrapperTest, WithoutAnApplicationIdNothingIsPreloadedAndInterstitialsFailToLoad) {
  AndroidAdmobEnginePlugin::Initialize("", "inter-1", "reward-1");
  // Longer than the first retry delay of 2 s, so a retried preload would show up in the count as
  // well.
  w.StepSeconds(5.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no mobile-ads application id is set"));
  EXPECT_EQ(Requests(), 0u);
  AndroidAdmobEnginePlugin::Show();
  w.Step(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RewardAd插入广告加载失败 Mobile ads are not initialised"));
  EXPECT_FALSE(Page() && Page()->isOpen());
}

}  // namespace
