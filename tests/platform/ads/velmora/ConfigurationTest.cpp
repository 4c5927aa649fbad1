// The ads configuration downloaded at start, the cross-promotion page it may choose, and the
// web-view bridge that page talks through.
#include "platform/ads/velmora/VelmoraAds.h"
#include "platform/ads/velmora/VelmoraWebView.h"
#include "platform/ads/velmora/VelmoraWebViewWrapper.h"
#include "tests/platform/ads/AdsFixture.h"

namespace {

using ads_test::kConfigPath;
using ads_test::kPagePath;
using Velmora::Plugin::VelmoraAds;
using Velmora::Plugin::VelmoraWebViewWrapper;

class ConfigurationTest : public ads_test::AdsTest {
 protected:
  VelmoraAds* Download(const std::string& configText) {
    server.Serve(kConfigPath, configText);
    server.Serve(kPagePath, "<html>cross promotion</html>");
    WriteSettings();
    VelmoraAds* ads = VelmoraAds::Instance();
    ads->Initialize();
    EXPECT_TRUE(StepUntil([&] { return ads->IsConfigReady() || ads->_isError; }));
    return ads;
  }
  // Downloads a web-page configuration and waits until the page has loaded.
  VelmoraAds* DownloadWithPage() {
    VelmoraAds* ads = Download(R"({"adsType": 0})");
    EXPECT_TRUE(StepUntil([&] { return ads->IsAdsReady(); }));
    return ads;
  }
  void Js(const std::string& cmd) {
    engine::GameObject::Find("VelmoraWebViewWrapper")->SendMessage("OnJsCallback", cmd);
  }
  const std::vector<std::string>& Opened() { return engine::Application::openedUrls(); }
};

TEST_F(ConfigurationTest, AnSdkConfigurationIsKeptAndLoadsNoPage) {
  VelmoraAds* ads = Download(R"({"adsType": 2, "useRewardGlobalAndroid": 1, "admobTestDeviceIds": "a,b",
                                 "google": "https://play.example.com/x", "unknown": [1]})");
  ASSERT_TRUE(ads->IsConfigReady());
  EXPECT_FALSE(ads->IsUseVelmoraAds());
  EXPECT_EQ(ads->Config()->useRewardGlobalAndroid, 1);
  EXPECT_EQ(ads->Config()->useRewardChinaAndroid, 0) << "a missing member reads as 0";
  EXPECT_EQ(ads->Config()->admobTestDeviceIds, "a,b");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "VelmoraAds::Type:2"));
  w.Step(10);
  EXPECT_EQ(server.Hits(kPagePath), 0);
  EXPECT_FALSE(ads->IsAdsReady());
}

TEST_F(ConfigurationTest, AWebPageConfigurationLoadsThePageWithTheDeviceInItsQuery) {
  // No "adsType" at all reads as 0: the web page.
  VelmoraAds* ads = Download(R"({"useRewardGlobalAndroid": 1})");
  ASSERT_TRUE(ads->IsUseVelmoraAds());
  EXPECT_FALSE(ads->IsAdsReady()) << "not before the page has loaded";
  ASSERT_TRUE(StepUntil([&] { return ads->IsAdsReady(); }));
  EXPECT_EQ(server.Hits(kPagePath), 1);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Info, "VelmoraWebViewWrapper:Load:" + server.Url(kPagePath) +
                                               "?lang=English&packet=com.velmora.strike&screenW=960&screenH=640"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "VelmoraWebViewWrapper:OnFinishLoading:"));
}

TEST_F(ConfigurationTest, BrokenOrOversizedAnswersAreIgnoredWithAnError) {
  struct Case {
    const char* name;
    ads_test::LoopbackServer::Answer answer;
    const char* errorPart;
  };
  const Case cases[] = {
      {"not JSON", {"adsType=2"}, "not a JSON object"},
      {"an array", {"[1, 2]"}, "not a JSON object"},
      {"a number as text", {R"({"adsType": "2"})"}, "\"adsType\" is not a 32-bit integer"},
      {"a link as a number", {R"({"adsType": 2, "google": 5})"}, "\"google\" is not a string"},
      {"too long", {std::string(VelmoraAds::kMaxConfigBytes + 1, ' ')}, "longer than"},
      {"a server error", {"{}", 500}, "HTTP 500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    engine::testing::TestWorld world;  // each case its own world and front-end objects
    server.Serve(kConfigPath, c.answer);
    WriteSettings();
    VelmoraAds* ads = VelmoraAds::Instance();
    ads->Initialize();
    ASSERT_TRUE(StepUntil([&] { return ads->_isError; }));
    EXPECT_FALSE(ads->IsConfigReady());
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("VelmoraAds::GetConfigure::Error:", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.errorPart), std::string::npos) << errors[0];
  }
}

TEST_F(ConfigurationTest, WithoutAnAddressNothingIsFetched) {
  WriteSettings(R"({})", false);
  VelmoraAds* ads = VelmoraAds::Instance();
  ads->Initialize();
  w.Step(30);
  EXPECT_EQ(server.Hits(kConfigPath), 0);
  EXPECT_FALSE(ads->IsConfigReady());
  EXPECT_FALSE(ads->_isError);
  EXPECT_FALSE(ads->IsOpenRewardedAds());
}

TEST_F(ConfigurationTest, TheRewardedSwitchFollowsTheSystemLanguage) {
  VelmoraAds* ads = Download(R"({"adsType": 2, "useRewardChinaAndroid": 1, "useRewardGlobalAndroid": 0})");
  struct Case {
    engine::SystemLanguage language;
    bool on;
  };
  const Case cases[] = {{engine::SystemLanguage::ChineseTraditional, true},
                        {engine::SystemLanguage::ChineseSimplified, true},
                        {engine::SystemLanguage::Chinese, true},
                        {engine::SystemLanguage::English, false},
                        {engine::SystemLanguage::Japanese, false}};
  for (const Case& c : cases) {
    w->app().language = c.language;
    EXPECT_EQ(ads->IsOpenRewardedAds(), c.on) << engine::SystemLanguageName(c.language);
  }
}

TEST_F(ConfigurationTest, PageLinksOpenWithoutTheirPrefixAndOnlyAsWebAddresses) {
  DownloadWithPage();
  struct Case {
    const char* cmd;
    const char* opened;  // null: refused
  };
  const Case cases[] = {
      {"objc:https://store.example.com/app?id=7", "https://store.example.com/app?id=7"},
      {"http://games.example.com/", "http://games.example.com/"},
      {"objc:javascript:alert(1)", nullptr},
      {"file:///etc/passwd", nullptr},
      {"objc:intent://scan/#Intent;scheme=zxing;end", nullptr},
  };
  for (const Case& c : cases) {
    const size_t before = Opened().size();
    log.Clear();
    Js(c.cmd);
    if (c.opened) {
      ASSERT_EQ(Opened().size(), before + 1) << c.cmd;
      EXPECT_EQ(Opened().back(), c.opened);
    } else {
      EXPECT_EQ(Opened().size(), before) << c.cmd;
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "only http and https")) << c.cmd;
    }
  }
}

TEST_F(ConfigurationTest, TheBackKeyHidesThePageAndShowBringsItBackWithoutReloading) {
  VelmoraAds* ads = DownloadWithPage();
  ads->Show();
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_TRUE(VelmoraWebView::Instance()->visible());
  w.input().KeyDown(engine::KeyCode::Escape);
  w.Step();
  w.input().KeyUp(engine::KeyCode::Escape);
  w.Step();
  EXPECT_FALSE(VelmoraWebView::Instance()->visible());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "VelmoraWebViewWrapper:Hide"));
  ads->Show();
  EXPECT_TRUE(VelmoraWebView::Instance()->visible());
  EXPECT_EQ(Opened().size(), 2u);
  EXPECT_EQ(Opened()[0], Opened()[1]);
  EXPECT_EQ(server.Hits(kPagePath), 1);
}

TEST_F(ConfigurationTest, APageThatFailsToLoadIsNeverShown) {
  server.Serve(kConfigPath, R"({"adsType": 0})");
  WriteSettings();  // the page's path answers 404
  VelmoraAds* ads = VelmoraAds::Instance();
  ads->Initialize();
  ASSERT_TRUE(StepUntil([&] { return ads->_isError; }));
  EXPECT_TRUE(ads->IsConfigReady());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "VelmoraAds Load Error!"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "VelmoraWebViewWrapper:OnFailLoading:"));
  ads->Show();
  EXPECT_TRUE(Opened().empty());
}

TEST_F(ConfigurationTest, ASecondDownloadStillOpensEachLinkOnce) {
  VelmoraAds* ads = DownloadWithPage();
  ads->Initialize();
  EXPECT_FALSE(ads->IsAdsReady()) << "a new download starts over";
  ASSERT_TRUE(StepUntil([&] { return server.Hits(kPagePath) == 2 && ads->IsAdsReady(); }));
  Js("objc:https://store.example.com/app");
  EXPECT_EQ(Opened().size(), 1u);
}

}  // namespace
