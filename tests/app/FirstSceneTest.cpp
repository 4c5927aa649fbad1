// The game started at any scene, as `velmora-strike --scene NAME` starts it: the ad front-end,
// which only the splash carries, exists exactly once and outlives the scene changes, and the
// run's bank gets its rewarded video when the game was started straight at the run.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/GameApp.h"
#include "app/RegisterAll.h"
#include "data/DataCenter.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "platform/ads/QuickspotEasy.h"
#include "tests/levels/dash/ui/RunSceneFixture.h"

namespace {

TEST(FirstScene, HasOneAdFrontEndThatAnswersAndOutlivesTheNextScene) {
  RegisterAllTypes();
  struct Case {
    const char* first;
    const char* next;
  };
  // The splash brings its own front-end: none more may be made (its duplicate logs an error).
  for (const Case& c : {Case{"Splash", "Entry"}, Case{"Entry", "Loading"}, Case{"WorldMap", "Entry"}}) {
    SCOPED_TRACE(c.first);
    engine::testing::TestWorld w;
    engine::LogCapture log;
    ASSERT_TRUE(app::LoadFirstScene(w.world(), c.first));
    w.Step();
    ASSERT_TRUE(QuickspotEasy::instance);
    const auto id = QuickspotEasy::instance->GetInstanceID();
    EXPECT_EQ(engine::FindObjectsOfType<QuickspotEasy>().size(), 1u);

    ASSERT_TRUE(w.LoadScene(c.next));
    w.Step();
    ASSERT_TRUE(QuickspotEasy::instance);
    EXPECT_EQ(QuickspotEasy::instance->GetInstanceID(), id);
    EXPECT_EQ(engine::FindObjectsOfType<QuickspotEasy>().size(), 1u);
    // Without ads settings a rewarded request is granted before the call returns.
    std::optional<bool> answer;
    QuickspotEasy::instance->ShowRewardedAd([&answer](bool granted) {
      if (!answer) answer = granted;
    });
    EXPECT_EQ(answer, std::optional<bool>(true));
    const auto errors = log.Texts(engine::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

TEST(FirstScene, AMissingTemplateMeansNoAdsAndNoComplaint) {
  RegisterAllTypes();
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir() / "app";
  engine::testing::TestWorld w(o);
  engine::LogCapture log;
  ASSERT_TRUE(app::LoadFirstScene(w.world(), "WindowCheck"));
  w.Step();
  EXPECT_FALSE(QuickspotEasy::instance);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << log.Texts(engine::LogLevel::Warning).front();
  EXPECT_FALSE(app::LoadFirstScene(w.world(), "NoSuchScene"));
}

class RunAsFirstScene : public run_ui_test::RunSceneTest {};

// Started straight at the run, the bank's free video credits its pack at once instead of
// waiting for an answer that never comes.
TEST_F(RunAsFirstScene, TheBanksVideoIsAnswered) {
  engine::LogCapture log;
  DataCenter::Save().SetMoney(10);
  LoadRun([this] { return app::LoadFirstScene(w.world(), "dash1"); });
  ASSERT_TRUE(QuickspotEasy::instance);
  ToMenu();
  Click("VUIControl/Menu/Bank");
  ASSERT_TRUE(InState(Type::IAP));
  StepGame(0.4f);
  Click("VUIControl/IAPPanel/ScrollObject/1/ItemBtn");
  Click("VUIControl/IAPPanel/BuyObj/BUY");
  w.Step(3);
  EXPECT_EQ(DataCenter::Save().GetMoney(), 1510);
  EXPECT_FALSE(Active("VUIControl/juhua"));
  EXPECT_EQ(engine::FindObjectsOfType<QuickspotEasy>().size(), 1u);
  const auto errors = log.Texts(engine::LogLevel::Error);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
