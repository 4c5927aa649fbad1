// A mission level's HUD and boards, through the level scenes and touches: leaving by the pause
// board, the end board leading to the results that pay the mission once, the boss entrance
// holding the controls, and a composition that reports no faults.
#include <gtest/gtest.h>

#include <string>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "levels/dash/DashLevelSystem.h"
#include "levels/dash/ui/UILevel.h"
#include "soldier/controller/PlayerContral.h"
#include "tests/levels/mission/MissionLevelFixture.h"
#include "ui_toolkit/text/VUILabel.h"

namespace mission_test {
namespace {

constexpr const char* kPauseBoard = "VUIControl/PauseBroad";
constexpr const char* kQuite = "VUIControl/PauseBroad/Bk/Panel/Quite";

class MissionHud : public MissionLevelTest {
 protected:
  MissionHud() : MissionLevelTest(CoarseFrames()) {}
  void Play(LevelMode mode) {
    Compose(mode);
    w.StepSeconds(VUIFade().fadeInTime + 0.1f);
    ui = engine::FindObjectOfType<UILevel>();
    ASSERT_NE(ui, nullptr);
  }
  // Runs frames until `scene` is active.
  void Follow(const std::string& scene) {
    for (int i = 0; i < 100 && ActiveScene() != scene; ++i) w.Step();
    ASSERT_EQ(ActiveScene(), scene);
  }
  // The level's end trigger started as the soldier's fall starts it; runs frames until its
  // end board is up.
  void RaiseTheEndBoard() {
    levelEnd->LastTime = 0.1f;
    levelEnd->isActive = true;
    for (int i = 0; i < 20 && UI("VUIControl/EndBroad")->transform().localPosition().y != 0.0f; ++i) w.Step();
    ASSERT_EQ(UI("VUIControl/EndBroad")->transform().localPosition().y, 0.0f) << "the end board is up";
  }
  std::string Label(const std::string& path) const {
    auto* label = UIComponent<VUILabel>(path);
    return label ? label->text : "<no label " + path + ">";
  }

  UILevel* ui = nullptr;
};

TEST_F(MissionHud, QuiteOnThePauseBoardGivesTheLevelUpForTheWorldMap) {
  DataCenter::Save().SetMoney(300);
  Play(LevelMode::Survive);
  EXPECT_EQ(ui->currentStateType, UILevel::UILevelStateType::GAME) << "a mission is played from its start";

  Click("VUIControl/Pause");
  EXPECT_EQ(UI(kPauseBoard)->transform().localPosition().y, 0.0f) << "the pause board is up";
  Click(kQuite);
  EXPECT_EQ(engine::FindObjectOfType<DashLevelSystem>(), nullptr) << "no run controller is summoned";
  EXPECT_EQ(ui->currentStateType, UILevel::UILevelStateType::GAME) << "the run's menu is not opened";
  Follow("Loading");
  Follow("WorldMap");
  EXPECT_FALSE(DataCenter::State().GetLevelInfo()->pass);
  EXPECT_EQ(DataCenter::Save().GetMoney(), 300) << "a level given up pays nothing";
}

TEST_F(MissionHud, TheEndBoardShowsTheMissionAndItsResultsPayItOnce) {
  DataCenter::Save().SetMoney(300);
  Play(LevelMode::Survive);
  // Four kills counted by the level; then the soldier falls, as his heart bar reports it.
  DataCenter::State().m_missionTempData.emenyKill = 4;
  RaiseTheEndBoard();
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(Label("VUIControl/EndBroad/KillLable"), "4");
  EXPECT_EQ(Label("VUIControl/EndBroad/CoinLabel"), "20");
  EXPECT_EQ(DataCenter::Save().GetMoney(), 300) << "the board only shows what the results pay";

  Click("VUIControl/EndBroad/Menu");
  Follow("Loading");
  Follow("MissionEnd");
  w.Step();
  EXPECT_EQ(Label("VUIControl/Results/KillsText"), "4") << "the results see the level's kills";
  EXPECT_EQ(Label("VUIControl/Results/MoneyText"), "20");
  EXPECT_EQ(DataCenter::Save().GetMoney(), 320) << "a lost mission pays its kills, once";
  EXPECT_EQ(DataCenter::Save().GetCharacterEquipInfo(1)->emenyKill, 4);
}

// The board's best score, after a mission as after a run: the score with the distance
// added, stamped and kept when it beats the saved best; the saved best otherwise.
struct BestCase {
  int savedBest;
  bool stamped;
};
class MissionBoardBest : public MissionHud, public ::testing::WithParamInterface<BestCase> {};

TEST_P(MissionBoardBest, TheBoardNeverShowsABestBelowItsScore) {
  DataCenter::Save().SetHighestScore(GetParam().savedBest);
  DataCenter::Save().SetMoney(300);
  Play(LevelMode::Survive);
  DataCenter::State().m_missionTempData.Score = 90;
  RaiseTheEndBoard();
  ASSERT_FALSE(HasFailure());
  const int withDistance = 90 + std::stoi(Label("VUIControl/EndBroad/DistanceLabel"));
  const int best = GetParam().stamped ? withDistance : GetParam().savedBest;
  EXPECT_EQ(Label("VUIControl/EndBroad/ScoreLabel"), "90");
  EXPECT_EQ(Label("VUIControl/EndBroad/HighestScoreLabel"), std::to_string(best));
  EXPECT_EQ(UI("VUIControl/EndBroad/Seal")->activeSelf(), GetParam().stamped);
  EXPECT_EQ(DataSave().GetHighestScore(), best) << "the best on disk";
  EXPECT_EQ(DataSave().GetMoney(), 300) << "the results pay, not the board";
}

INSTANTIATE_TEST_SUITE_P(Saved, MissionBoardBest, ::testing::Values(BestCase{0, true}, BestCase{5000, false}));

TEST_F(MissionHud, TheBossEntranceHoldsTheControlsForFourSeconds) {
  Play(LevelMode::Survive2);
  engine::GameObject* soldier = GameMain::CurrentPlayer.get();
  auto jumpHeight = [&] {
    const float ground = soldier->transform().position().y;
    Click("VUIControl/Jump");
    float top = ground;
    for (int i = 0; i < 8; ++i) {
      w.Step();
      top = std::max(top, soldier->transform().position().y);
    }
    w.StepSeconds(1.0f);  // down again
    return top - ground;
  };
  ASSERT_GT(jumpHeight(), 0.3f) << "the jump button works before the boss";

  Reach(composer->LevelRange.y + 40.0f);
  EXPECT_TRUE(UI("VUIControl/Fade/Mask")->activeSelf()) << "the entrance's mask is up";
  EXPECT_LT(jumpHeight(), 0.05f) << "touches are held while the boss walks in";
  w.StepSeconds(3.0f);
  EXPECT_FALSE(UI("VUIControl/Fade/Mask")->activeSelf());
  EXPECT_GT(jumpHeight(), 0.3f) << "after four seconds the controls are the player's again";
}

// Level01 composes without a line at error level: with the stretch and the boss, and with the
// two defence fights and the boss (the pieces of the other two modes).
class QuietComposition : public MissionLevelTest, public ::testing::WithParamInterface<LevelMode> {
 protected:
  QuietComposition() : MissionLevelTest(CoarseFrames()) {}
};

TEST_P(QuietComposition, ComposingAndPlayingASecondLogsNoError) {
  engine::LogCapture log;
  Compose(GetParam());
  w.StepSeconds(1.0f);
  for (const std::string& line : log.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Modes, QuietComposition, ::testing::Values(LevelMode::Survive2, LevelMode::Defence2));

}  // namespace
}  // namespace mission_test
