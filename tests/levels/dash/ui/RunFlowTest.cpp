// A bot plays the run scene by touches and keys only: the intro hands over to the menu, "Play"
// drops the player and opens the HUD, the bot jumps, fires, runs left and right and dies; the
// end board pays once and keeps the records in the save; "PlayAgain" starts another run and
// "Menu" goes back. The camera's sections run in order and say so.
#include <gtest/gtest.h>

#include "tests/levels/dash/ui/RunSceneFixture.h"

namespace run_ui_test {
namespace {

using STATE = ContralBase::STATE_CONTRAL;
using ORIENT = ContralBase::ORIENT;

// The info lines among `wanted`, in the order they were logged.
std::vector<std::string> LoggedOf(const engine::LogCapture& log, const std::vector<std::string>& wanted) {
  std::vector<std::string> out;
  for (const engine::LogLine& line : log.lines())
    if (std::find(wanted.begin(), wanted.end(), line.text) != wanted.end()) out.push_back(line.text);
  return out;
}

class RunFlow : public RunSceneTest {};

// Each scene load costs many seconds under the sanitizers, so a test plays a whole stretch.
TEST_F(RunFlow, ABotPlaysFromTheIntroThroughTwoRunsBackToTheMenu) {
  engine::LogCapture log;
  DataCenter::Save().SetMoney(100);
  LoadRun();
  EXPECT_EQ(UILevelFSM::GetState(), nullptr) << "no state before the intro ends";
  EXPECT_FALSE(Active("VUIControl/Menu"));
  EXPECT_FALSE(Active("VUIControl/JoystickA"));
  ToMenu();
  EXPECT_TRUE(Active("VUIControl/Menu/Play"));
  EXPECT_TRUE(Active("VUIControl/Menu/VelmoraAdButton")) << "the store button belongs to the menu";
  EXPECT_FLOAT_EQ(Level()->BackGroundMusic->volume, UILevel::kMenuMusicVolume);

  // "Play": the run counts from the click, the HUD replaces the menu, input waits for the drop.
  const float originBefore = MissionMgr::Instance()->soureX;
  log.Clear();
  Click("VUIControl/Menu/Play");
  EXPECT_TRUE(InState(Type::GAME));
  EXPECT_TRUE(relay->Played("UI_Start"));
  EXPECT_NE(MissionMgr::Instance()->soureX, originBefore);
  EXPECT_FALSE(Active("VUIControl/Menu"));
  EXPECT_FALSE(Active("VUIControl/Menu/VelmoraAdButton"));
  EXPECT_TRUE(Active("VUIControl/JoystickA") && Active("VUIControl/Jump") && Active("VUIControl/Help"));
  EXPECT_FLOAT_EQ(Level()->BackGroundMusic->volume, UILevel::kRunMusicVolume);
  ASSERT_TRUE(StepUntil([this] { return !Level()->InputClose; }, 1.0f));
  EXPECT_EQ(LoggedOf(log, {"Throw Player!", "2", "Open Contral!"}),
            (std::vector<std::string>{"Throw Player!", "2", "Open Contral!"}));
  DropAndJumpTheGap();

  // Nothing held: the soldier runs right; A runs left; released, the auto-run takes over.
  float x = PlayerX();
  w.Step(10);
  EXPECT_GT(PlayerX(), x + 1.0f);
  x = PlayerX();
  HoldKey(engine::KeyCode::A, 10);
  EXPECT_LT(PlayerX(), x - 1.0f) << "A runs left";
  x = PlayerX();
  w.Step(10);
  EXPECT_GT(PlayerX(), x) << "released, the run to the right takes over";
  Click("VUIControl/Jump");
  EXPECT_TRUE(StepUntil([this] { return Contral()->CurrentState == STATE::JUMP; }, 0.5f)) << "the button jumps";
  const glm::vec2 fire = ScreenPointOf("VUIControl/JoystickB");
  w.input().PointerDown(2, fire);
  w.Step(2);
  EXPECT_EQ(Contral()->FireOrient(), ORIENT::FIRE_RIGHT) << "the fire stick shoots";
  w.input().PointerUp(2, fire);
  w.Step(2);
  // Held fire (MIDDLE), which the controller turns into the way he runs.
  EXPECT_NE(Contral()->FireOrient(), ORIENT::FIRE_RIGHT) << "released, the fire stops";

  // Death: 600 units run and four kills pay 20 + 30 coins, once.
  MissionMgr::Instance()->soureX = PlayerX() - 600.0f;
  DataCenter::State().m_missionTempData.emenyKill = 4;
  Die();
  EXPECT_TRUE(Blurred());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), UILevel::kEndBoardTimeScale);
  const int paid = std::stoi(Text("VUIControl/EndBroad/CoinLabel"));
  const int distance = std::stoi(Text("VUIControl/EndBroad/DistanceLabel"));
  EXPECT_GE(distance, 600);
  EXPECT_EQ(paid, 20 + distance / 200 * 10);
  EXPECT_EQ(DataCenter::Save().GetMoney(), 100 + paid);
  w.Step(10);
  EXPECT_EQ(DataCenter::Save().GetMoney(), 100 + paid) << "paid once";

  Click("VUIControl/EndBroad/PlayAgain");
  EXPECT_TRUE(InState(Type::GAME));
  EXPECT_FALSE(BoardShown("EndBroad"));
  EXPECT_FALSE(Blurred());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Property()->IsDead());
  EXPECT_FALSE(Level()->InputClose);
  EXPECT_FALSE(Active("VUIControl/Block")) << "the level-end cover is gone";
  EXPECT_TRUE(Active("VUIControl/MISSION-START"));
  EXPECT_EQ(DataCenter::Save().GetMoney(), 100 + paid) << "a new run pays nothing yet";

  Die();
  Click("VUIControl/EndBroad/Menu");
  EXPECT_TRUE(InState(Type::MENU));
  EXPECT_TRUE(Active("VUIControl/Menu/Play"));
  EXPECT_FALSE(BoardShown("EndBroad"));
  EXPECT_FALSE(Blurred());
  EXPECT_EQ(GameMain::cameraContral->currentsection, 4) << "the camera stands at the menu view";

  // The save file, read afresh.
  const int money = DataCenter::Save().GetMoney();
  DataCenter::Reset();
  EXPECT_EQ(DataCenter::Save().GetMoney(), money);
  EXPECT_EQ(DataCenter::Save().GetHighestDistance(), distance);
  EXPECT_GE(DataCenter::Save().GetHighestScore(), distance);
}

// The crouching layer hides a soldier from the enemies' shots. While the auto-run replaces the
// crouch, the soldier runs upright, and must be on the player's layer where shots reach him.
// Then the pause board: blur, volumes, resume, and quitting a run, which pays nothing, does not
// hand its kills to the next run and uses up the one-run gun it carried.
TEST_F(RunFlow, CrouchWhileRunningThePauseBoardAndQuittingARun) {
  DataSave& save = DataCenter::Save();
  save.SetMoney(500);
  save.SetOptionMusic(30);
  save.SetOptionSound(80);
  save.SetWeaponDur("1002", glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
  save.SetWeapon01ID(1002);
  LoadRun();
  ToMenu();
  Play();
  DropAndJumpTheGap();
  const int playerLayer = engine::LayerMask::NameToLayer("Player");
  const glm::vec2 stick = ScreenPointOf("VUIControl/JoystickA");
  w.input().PointerDown(3, stick);
  w.Step();
  // Pushed down and to the left past the crouch line, (-0.5, -0.7) of the 30-unit travel (HD).
  w.input().PointerMove(3, stick + glm::vec2(-0.5f, -0.7f) * 60.0f);
  const float x = PlayerX();
  for (int i = 0; i < 6; ++i) {
    w.Step();
    EXPECT_EQ(GameMain::CurrentPlayer->layer(), playerLayer) << "frame " << i;
  }
  EXPECT_NE(Contral()->CurrentState, STATE::KNEE);
  EXPECT_GT(PlayerX(), x) << "the auto-run kept him running right";
  w.input().PointerUp(3, stick);
  w.Step();

  Click("VUIControl/Pause");
  EXPECT_TRUE(BoardShown("PauseBroad"));
  EXPECT_TRUE(Blurred());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the board does not stop the game";
  const float music = UI("VUIControl/PauseBroad/Bk/Panel/BarMusic/ButtonMusic")->transform().localPosition().x;
  const float sound = UI("VUIControl/PauseBroad/Bk/Panel/BarSound/ButtonSound")->transform().localPosition().x;
  EXPECT_LT(music, sound) << "30 % music, 80 % sound";
  Click("VUIControl/Pause");
  EXPECT_FALSE(Blurred()) << "a second show flips the blur back";
  Click("VUIControl/PauseBroad/Bk/Panel/Resume");
  EXPECT_FALSE(BoardShown("PauseBroad"));
  EXPECT_EQ(Contral()->FireOrient(), ORIENT::NOTHING);
  EXPECT_TRUE(InState(Type::GAME));

  DataCenter::State().m_missionTempData.emenyKill = 7;
  Click("VUIControl/Pause");
  Click("VUIControl/PauseBroad/Bk/Panel/Quite");
  EXPECT_TRUE(InState(Type::MENU));
  EXPECT_FALSE(BoardShown("PauseBroad"));
  EXPECT_EQ(save.GetMoney(), 500);
  EXPECT_EQ(save.GetWeapon01ID(), 1008);
  EXPECT_EQ(save.GetWeaponDur("1002").x, 0.0f);
  EXPECT_EQ(Contral()->GUNObject[0]->name(), "MP5");
  EXPECT_EQ(DataCenter::State().m_missionTempData.emenyKill, 0);

  Play();
  Die();
  EXPECT_EQ(Text("VUIControl/EndBroad/KillLable"), "0");
}

// A won level closes input with its banner and covers the HUD every frame until the board:
// the board's buttons must still answer.
TEST_F(RunFlow, AfterAWonLevelTheEndBoardStillTakesItsClicks) {
  LoadRun();
  ToMenu();
  Play();
  DataCenter::State().GetLevelInfo()->pass = true;
  LevelEnd()->LastTime = 0.5f;
  LevelEnd()->isActive = true;
  w.Step();
  EXPECT_TRUE(Active("VUIControl/MISSION-COMPLETE"));
  EXPECT_TRUE(Level()->InputClose);
  ASSERT_TRUE(StepUntil([this] { return BoardShown("EndBroad"); }, 2.0f));
  Click("VUIControl/EndBroad/Menu");
  EXPECT_TRUE(InState(Type::MENU));
  EXPECT_FALSE(BoardShown("EndBroad"));
}

}  // namespace
}  // namespace run_ui_test
