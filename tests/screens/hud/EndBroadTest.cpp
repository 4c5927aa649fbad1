// The end board as a run reaches it through the level-end trigger: the payout and the
// records kept in the save for a table of runs, the record seal, the written save and the
// fresh run record; and the run shop's message panel.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "screens/hud/UIMessagePanel.h"
#include "tests/screens/hud/HudFixture.h"

namespace hud_test {
namespace {

struct RunCase {
  const char* what;
  int kills, distance, score;
  int slot2, slot3;
  int money, bestScore, bestDistance;  // in the save before the run
  int coins;                           // expected
  int moneyAfter, bestScoreAfter, bestDistanceAfter;
  bool seal;
};

void PrintTo(const RunCase& run, std::ostream* os) { *os << run.what; }

class EndBroadPayout : public HudTest, public ::testing::WithParamInterface<RunCase> {
 protected:
  // The level ends at once (callers may shorten the delay) and the board opens.
  void EndTheRun() {
    LevelEnd()->LastTime = 0.05f;
    LevelEnd()->isActive = true;
    ASSERT_LT(StepUntilBoard(10), 10) << "the board never opened";
  }
};

TEST_P(EndBroadPayout, PaysTheRunAndKeepsTheRecords) {
  const RunCase& r = GetParam();
  DataSave& save = DataCenter::Save();
  save.SetMoney(r.money);
  save.SetHighestScore(r.bestScore);
  save.SetHighestDistance(r.bestDistance);
  save.SetWeapon02ID(r.slot2);
  save.SetWeapon03ID(r.slot3);
  LoadRun();
  Start();
  DataState::MissionTempData& run = DataCenter::State().m_missionTempData;
  run.emenyKill = r.kills;
  run.distance = r.distance;
  run.Score = r.score;
  run.Money = 999;  // picked up during the run: replaced by the payout
  relay->calls.clear();
  EndTheRun();

  EXPECT_EQ(Text("VUIControl/EndBroad/KillLable"), std::to_string(r.kills));
  EXPECT_EQ(Text("VUIControl/EndBroad/ScoreLabel"), std::to_string(r.score)) << "the score before the distance";
  EXPECT_EQ(Text("VUIControl/EndBroad/DistanceLabel"), std::to_string(std::max(r.distance, 0)));
  EXPECT_EQ(Text("VUIControl/EndBroad/CoinLabel"), std::to_string(r.coins));
  EXPECT_EQ(Text("VUIControl/EndBroad/HighestScoreLabel"), std::to_string(r.bestScoreAfter));
  EXPECT_EQ(Active("VUIControl/EndBroad/Seal"), r.seal);
  EXPECT_EQ(relay->calls, r.seal ? std::vector<std::string>{"play UI_stamp"} : std::vector<std::string>{});

  // What the save holds on disk, read afresh.
  DataCenter::Reset();
  EXPECT_EQ(DataCenter::Save().GetMoney(), r.moneyAfter);
  EXPECT_EQ(DataCenter::Save().GetHighestScore(), r.bestScoreAfter);
  EXPECT_EQ(DataCenter::Save().GetHighestDistance(), r.bestDistanceAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, EndBroadPayout,
    ::testing::Values(
        RunCase{"12 kills, 1532 far: 60 + 76", 12, 1532, 100, 0, 0, 50, 5000, 9000, 136, 186, 5000, 9000, false},
        RunCase{"the pay bonus in slot 3", 12, 1532, 100, 0, 1001, 50, 5000, 9000, 204, 254, 5000, 9000, false},
        RunCase{"the pay bonus in both slots counts once", 12, 1532, 100, 1001, 1001, 50, 5000, 9000, 204, 254, 5000,
                9000, false},
        RunCase{"19 units pay nothing", 0, 19, 0, 0, 0, 70, 5000, 9000, 0, 70, 5000, 9000, false},
        // Ended before the first counted stage: no distance, no pay for it, the score does not fall.
        RunCase{"a run before the distance counts", 3, -999000, 500, 0, 0, 10, 1000, 300, 15, 25, 1000, 300, false},
        RunCase{"a new best score below the best distance", 5, 800, 4500, 0, 0, 0, 5000, 9000, 65, 65, 5300, 9000,
                true},
        RunCase{"a new best distance below the best score", 2, 9500, 10, 0, 0, 0, 20000, 9000, 485, 485, 20000, 9500,
                false}));

TEST_F(EndBroadPayout, UsesUpTheOneRunGoodsAndStartsAFreshRecord) {
  DataSave& save = DataCenter::Save();
  save.SetWeapon01ID(1002);
  save.SetWeapon02ID(1003);
  save.SetWeapon03ID(1005);
  save.SetWeaponDur("1002", {1, 0, 0, 0});
  save.SetWeaponDur("1003", {1, 0, 0, 0});
  LoadRun();
  Start();
  DataState::MissionTempData& run = DataCenter::State().m_missionTempData;
  run.emenyKill = 7;
  run.distance = 400;
  run.Score = 90;
  EndTheRun();
  EXPECT_EQ(run.emenyKill, 0);
  EXPECT_EQ(run.distance, 0);
  EXPECT_EQ(run.Score, 0);

  DataCenter::Reset();
  EXPECT_EQ(DataCenter::Save().GetWeapon01ID(), 1008);
  EXPECT_EQ(DataCenter::Save().GetWeapon02ID(), 0);
  EXPECT_EQ(DataCenter::Save().GetWeapon03ID(), 1005);
  EXPECT_EQ(DataCenter::Save().GetWeaponDur("1003"), glm::vec4(0.0f));
}

TEST_F(EndBroadPayout, SealStampsInRealTimeWhileTheGameStandsStill) {
  LoadRun();
  Start();
  DataCenter::State().m_missionTempData.Score = 50;  // above the empty save's best of 0
  EndTheRun();
  ASSERT_TRUE(Active("VUIControl/EndBroad/Seal"));
  engine::GameObject* seal = UI("VUIControl/EndBroad/Seal");
  auto* clips = seal->GetComponent<engine::Animation>();
  w.Step();
  ASSERT_TRUE(clips->IsPlaying("highrecordyinzhang"));
  // The stamp lasts 0.3 s of real time; at the game's pace it would hardly move.
  w.Step(6);
  EXPECT_LT(seal->transform().localScale().x, 5.0f);
  EXPECT_TRUE(clips->IsPlaying("highrecordyinzhang"));
  w.Step(14);
  EXPECT_FALSE(clips->IsPlaying("highrecordyinzhang"));
  EXPECT_NEAR(seal->transform().localScale().x, 2.2f, 1e-3f);
}

class MessagePanel : public HudTest {};

TEST_F(MessagePanel, MessageSetsTheTextsAndWhatTheButtonIs) {
  LoadRun();
  Start();
  engine::GameObject* panel = UI("VUIControl/MessagePanel");
  auto* messages = panel->GetComponent<UIMessagePanel>();
  panel->SetActive(true);  // the shop shows the panel, then a message

  messages->UpdateLabel(2);
  EXPECT_EQ(Text("VUIControl/MessagePanel/Title"), "Unlock item slot 2 for 200 coins?");
  EXPECT_EQ(Text("VUIControl/MessagePanel/BuyLock/Label"), "Unlock");
  Click("VUIControl/MessagePanel/BuyLock");
  ASSERT_FALSE(state.events.empty());
  EXPECT_EQ(state.events.back(), (std::pair<std::string, int32_t>{"BuyLock", 3}));

  messages->UpdateLabel(0);
  EXPECT_EQ(Text("VUIControl/MessagePanel/Title"), "Not enough coins.");
  EXPECT_NE(UI("VUIControl/MessagePanel/MessageBack"), nullptr);

  // Past the table nothing changes.
  messages->UpdateLabel(4);
  EXPECT_EQ(Text("VUIControl/MessagePanel/Title"), "Not enough coins.");
  EXPECT_EQ(Text("VUIControl/MessagePanel/MessageBack/Label"), "OK");
}

}  // namespace
}  // namespace hud_test
