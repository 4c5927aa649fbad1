// The ad front-end's toast, from its template.
#include "platform/ads/velmora/VelmoraTextTip.h"
#include "tests/platform/ads/AdsFixture.h"

namespace {

class VelmoraTextTipTest : public ads_test::AdsTest {
 protected:
  static bool Visible() { return engine::GameObject::Find("VelmoraTextTip(Clone)") != nullptr; }
  static std::string Text() { return VelmoraTextTip::Instance()->uiText->Text(); }
};

TEST_F(VelmoraTextTipTest, TheToastShowsItsMessageAndGoesAwayWhenItsClipEnds) {
  EXPECT_FALSE(Visible()) << "not before the first message";
  VelmoraTextTip::Toast(VelmoraTextTip::MsgName::NotInternet);
  ASSERT_TRUE(Visible());
  EXPECT_EQ(Text(), "No network connection. Please check your network and try again.");
  w.StepSeconds(2.4f);
  EXPECT_TRUE(Visible());
  w.StepSeconds(0.2f);
  EXPECT_FALSE(Visible());
}

TEST_F(VelmoraTextTipTest, AnotherMessageWhileShowingStartsTheToastOver) {
  VelmoraTextTip::Toast(VelmoraTextTip::MsgName::NotInternet);
  w.StepSeconds(2.0f);
  VelmoraTextTip::Toast(VelmoraTextTip::MsgName::RewardedAdNotReady);
  EXPECT_EQ(Text(), "No video is ready yet. Please try again in a moment.");
  w.StepSeconds(2.0f);
  EXPECT_TRUE(Visible());
  w.StepSeconds(0.6f);
  EXPECT_FALSE(Visible());
}

TEST_F(VelmoraTextTipTest, TheTextFollowsTheSystemLanguage) {
  const std::pair<engine::SystemLanguage, const char*> cases[] = {
      {engine::SystemLanguage::ChineseTraditional, "视频还没有准备好，请稍后再试"},
      {engine::SystemLanguage::ChineseSimplified, "视频还没有准备好，请稍后再试"},
      {engine::SystemLanguage::French, "No video is ready yet. Please try again in a moment."},
  };
  for (auto [language, text] : cases) {
    w->app().language = language;
    VelmoraTextTip::Toast(VelmoraTextTip::MsgName::RewardedAdNotReady);
    EXPECT_EQ(Text(), text) << engine::SystemLanguageName(language);
  }
}

}  // namespace
