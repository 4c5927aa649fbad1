// The grant bridge: each request has its own identity, so an answer that comes for a request
// the bank already gave up on never decides the request that replaced it.
#include <gtest/gtest.h>

#include "platform/ads/AndroidAdmobEnginePlugin.h"
#include "platform/ads/QuickspotEasy.h"
#include "platform/ads/velmora/VelmoraAds.h"
#include "screens/bank/IAPPlugin.h"
#include "tests/platform/ads/AdsFixture.h"

namespace {

class GrantBridge : public ads_test::AdsTest {};

TEST_F(GrantBridge, ALateAnswerToAReplacedRequestLeavesTheNewOneWaiting) {
  server.Serve(ads_test::kConfigPath, R"({"adsType": 2, "useRewardGlobalAndroid": 1})");
  WriteSettings();  // three-second videos
  engine::Instantiate(engine::Resources::Load<engine::Prefab>("Ads/QuickspotEasy"));
  ASSERT_TRUE(StepUntil(
      [] { return Velmora::Plugin::VelmoraAds::Instance()->IsConfigReady() && AndroidAdmobEnginePlugin::IsReady(); }));
  IAPPlugin::NowPurchaseProduct("first", "1");
  ASSERT_TRUE(MobileAdsSimulator::Instance()->existingPage()->isOpen());
  // The first request is given up while its video still plays; the next one gets a video
  // that cannot show over it, so nothing answers the second.
  AndroidAdmobEnginePlugin::CacheRewardedAd();
  ASSERT_TRUE(StepUntil([] { return AndroidAdmobEnginePlugin::IsReady(); }));
  IAPPlugin::NowPurchaseProduct("second", "1");
  w.StepSeconds(3.2f);  // the first video's reward comes
  EXPECT_EQ(log.Count("RewardedAd finished! True"), 1);
  EXPECT_EQ(IAPPlugin::GetPurchaseStatus(), IAPPlugin::kBuying);
  TapPageClose();
  EXPECT_EQ(log.Count("RewardedAd finished! False"), 1);
  EXPECT_EQ(IAPPlugin::GetPurchaseStatus(), IAPPlugin::kBuying);
}

TEST_F(GrantBridge, WithoutAnAdFrontEndARequestWaitsAndSaysWhy) {
  IAPPlugin::NowPurchaseProduct("com.example.velmora.099cents1", "1");
  w.StepSeconds(1.0f);
  EXPECT_EQ(IAPPlugin::GetPurchaseStatus(), IAPPlugin::kBuying);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "IAPPlugin: no ad front-end"));
}

}  // namespace
