// The statistics screen through its real scene: each character's lifetime statistics and
// time played, the carousel both ways round, the panel sliding out and in, where its buttons
// lead (never through "Loading") and the menu music.
#include <gtest/gtest.h>

#include "audio/AudioEventHolder.h"
#include "audio/IVAudioEvent.h"
#include "data/LevelInfo.h"
#include "tests/screens/ScreenFixture.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

using screens_test::ScreenTest;
using Nav = UtilUIUpdateAttribute;

// Each test writes the save, the navigation history or the music state first, then opens the real
// scene through OpenScore, presses controls by their paths and reads back labels, recorded sounds,
// the pending fade and the history. The constructor adds the other scenes these tests use to the
// build list.
class Score : public ScreenTest {
 protected:
  Score() { AddToBuildList({"Base", "Shop", "Medals", "Options", "IAP", "WorldMap"}); }

  void OpenScore() {
    // An ASSERT in a helper returns from the helper alone: after a failed load the test itself
    // goes on, with the failure recorded.
    ASSERT_TRUE(Load("Score"));
    Open();
    WaitForPanel();
    // Opening and the first slide make sounds of their own; dropping them lets a test compare the
    // whole list with what its own clicks caused.
    sounds.clear();
  }
  // The panel slides out and in again: 0.25 s each, one frame more.
  void WaitForPanel() { w.StepSeconds(0.6f); }
  std::string Text(const std::string& path) {
    VUILabel* label = UIComponent<VUILabel>(path);
    // A missing label is recorded as a failure with its path, and the empty string lets the test
    // run on without a null dereference.
    EXPECT_NE(label, nullptr) << path;
    return label ? label->Text() : "";
  }
  std::string Stat(const char* name) { return Text(std::string("VUIControl/ScoreWindow/") + name); }
  std::string Name() { return Text("VUIControl/Name/NameText"); }
  void OpenTopBarMenu() {
    Click("VUIControl/Attribute/MenuBar/Function");
    // The menu needs time to open before its items are clicked; its sounds are then dropped, so
    // only the item's click is left to count.
    w.StepSeconds(0.4f);
    sounds.clear();
  }
};

TEST_F(Score, ShowsTheCharactersLifetimeStatistics) {
  CharacterEquipInfo& c = *DataCenter::Save().GetCharacterEquipInfo(1);
  c.averageAccuracy = 73;
  c.bossKill = 2;
  c.dead = 5;
  c.distanceWalked = 812;
  c.emenyKill = 340;
  c.mainMissionComplete = 11;
  c.totalTime = 3725;
  // The earned count is the number of unlocked medals, so these two give "2".
  DataCenter::Save().UnlockMedal(101, "Kill");
  DataCenter::Save().UnlockMedal(105, "Boss");
  OpenScore();
  EXPECT_EQ(Name(), c.name);
  EXPECT_EQ(Stat("AchievementsEarned"), "2");
  EXPECT_EQ(Stat("AverageAccuracy"), "73%");
  EXPECT_EQ(Stat("Bosses_Killed"), "2");
  EXPECT_EQ(Stat("Deaths"), "5");
  EXPECT_EQ(Stat("Distance_Walked"), "812KM");
  EXPECT_EQ(Stat("Enemies_Killed"), "340");
  EXPECT_EQ(Stat("Missions_Completed"), "11");
  EXPECT_EQ(Stat("Time_Played"), "01:02:05");
}

TEST_F(Score, TimePlayedIsHoursMinutesSecondsOfTwoDigitsAtLeast) {
  struct Case {
    int seconds;
    const char* text;
  };
  OpenScore();
  // 3599 is the last second before the hour carries, 3725 is 1 * 3600 + 2 * 60 + 5, and 360000 is
  // 100 hours, where the hour field grows to three digits instead of being cut.
  for (const Case c : {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{3599, "00:59:59"}, Case{3725, "01:02:05"},
                       Case{360000, "100:00:00"}}) {
    SCOPED_TRACE(c.seconds);
    DataCenter::Save().GetCharacterEquipInfo(1)->totalTime = c.seconds;
    // Going to the next character and back makes the panel fill again from the changed save.
    Click("VUIControl/Right");
    WaitForPanel();
    Click("VUIControl/Left");
    WaitForPanel();
    EXPECT_EQ(Stat("Time_Played"), c.text);
  }
}

TEST_F(Score, TheCarouselWrapsBothWaysWithoutAClickSound) {
  // Kills of 10, 20, 30 and 40 tell the characters apart by the statistic as well as by name.
  for (int i = 1; i <= 4; ++i) DataCenter::Save().GetCharacterEquipInfo(i)->emenyKill = 10 * i;
  OpenScore();
  auto name = [](int i) { return DataCenter::Save().GetCharacterEquipInfo(i)->name; };
  ASSERT_EQ(Name(), name(1));
  sounds.clear();
  Click("VUIControl/Left");
  // The panel slides out first and keeps the old character until it is out.
  EXPECT_EQ(Name(), name(1));
  WaitForPanel();
  EXPECT_EQ(Name(), name(4));
  EXPECT_EQ(Stat("Enemies_Killed"), "40");
  // The whole list is compared, so a button click sound added to the slide's two would fail here.
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_SuitUp_RightSide_Slipout", "Meu_SuitUp_RightSide_Slipout_First"}));
  Click("VUIControl/Right");
  WaitForPanel();
  EXPECT_EQ(Name(), name(1));
  // Four steps from character 1 run 2, 3, 4 and wrap to 1 again.
  Click("VUIControl/Right");
  WaitForPanel();
  Click("VUIControl/Right");
  WaitForPanel();
  Click("VUIControl/Right");
  WaitForPanel();
  Click("VUIControl/Right");
  WaitForPanel();
  EXPECT_EQ(Name(), name(1));  // on from 4
  EXPECT_EQ(Stat("Enemies_Killed"), "10");
}

TEST_F(Score, ThePanelSlidesOutAndInAroundEachRefill) {
  OpenScore();
  engine::GameObject* window = UI("VUIControl/ScoreWindow");
  // OpenScore has already waited for the slide, so this is the resting place.
  const glm::vec3 shown = window->transform().localPosition();
  Click("VUIControl/Right");
  // 0.2 s falls inside the 0.25 s slide out, so the panel is caught while still moving right.
  w.StepSeconds(0.2f);
  EXPECT_GT(window->transform().localPosition().x, shown.x + 100.0f);  // on its way out
  WaitForPanel();
  EXPECT_NEAR(window->transform().localPosition().x, shown.x, 0.01f);
}

TEST_F(Score, ButtonsFadeStraightAndComeBackHere) {
  struct Case {
    const char* item;
    const char* fade;
  };
  for (const Case c : {Case{"Shop", "Shop"}, Case{"Base", "Base"}, Case{"Dailies", "Medals"},
                       Case{"Options", "Options"}, Case{"VMarket", "IAP"}}) {
    SCOPED_TRACE(c.item);
    // The history outlives a pass of the loop; without the reset, entries of the previous case
    // would remain below this one's.
    Nav::ResetNavigation();
    Nav::SetLastScene("Base");
    OpenScore();
    OpenTopBarMenu();
    Click(std::string("VUIControl/Attribute/MenuBar/Items/") + c.item);
    EXPECT_EQ(VUIFade().fadeOutScene, c.fade);
    // No next scene is set: the fade itself names the target, with no stop at "Loading".
    EXPECT_FALSE(Nav::GetNextScene().has_value());
    // The click pushed "Score" on top of the seeded "Base", so they pop in that order.
    EXPECT_EQ(Nav::PopLastScene(), "Score");
    EXPECT_EQ(Nav::PopLastScene(), "Base");
    EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Button_Click"}));
  }
}

TEST_F(Score, BackPopsTheHistory) {
  // The last scene set is the first one back: "Base" is taken and "WorldMap" stays for the next
  // Back.
  Nav::SetLastScene("WorldMap");
  Nav::SetLastScene("Base");
  OpenScore();
  Click("VUIControl/Back");
  EXPECT_EQ(VUIFade().fadeOutScene, "Base");
  EXPECT_EQ(Nav::GetLastScene().value_or(""), "WorldMap");
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Button_Back"}));
}

TEST_F(Score, BackWithAnEmptyHistoryStays) {
  OpenScore();
  // Capturing starts once the screen is open, so the single expected line comes from the Back
  // press.
  engine::LogCapture log;
  Click("VUIControl/Back");
  // A second gives a wrongly started fade time to show itself.
  w.StepSeconds(1.0f);
  EXPECT_TRUE(VUIFade().fadeOutScene.empty());
  EXPECT_EQ(ActiveScene(), "Score");
  EXPECT_EQ(screens_test::LinesContaining(log, "empty scene history"), 1);
  // Still usable.
  Click("VUIControl/Right");
  WaitForPanel();
  EXPECT_EQ(Name(), DataCenter::Save().GetCharacterEquipInfo(2)->name);
}

class ScoreMusic : public Score {
 protected:
  // False means stopped, never created or no audio object at all, so a negative check does not
  // tell these apart.
  bool Playing(const std::string& name) const {
    engine::GameObject* audio = DataCenter::State().audio.get();
    engine::GameObject* e = audio ? AudioEventHolder::Find(*audio, name) : nullptr;
    return e && e->GetComponent<IVAudioEvent>()->isPlaying();
  }
  // A menu audio object that plays the chosen level's music, as a level leaves it.
  void LevelMusicPlaying(const std::string& recorded) {
    auto level = std::make_shared<LevelInfo>();
    level->scene = LevelScene::Level02;
    DataCenter::State().SetLevelInfo(level);
    engine::GameObject* audio = w.Create("AudioContral");
    audio->AddComponent<VAudioController>()->PlayAudio("Mus_Level02");
    DataCenter::State().audio = audio;
    // The recorded name is set apart from what really plays, so a test can make the two disagree.
    DataCenter::State().bgmName = recorded;
    // Without this the object would go with the old scene when "Score" loads.
    engine::DontDestroyOnLoad(audio);
    ASSERT_TRUE(Playing("Mus_Level02"));
  }
};

TEST_F(ScoreMusic, StartsTheMenuMusicAndStopsTheLevels) {
  LevelMusicPlaying("Mus_Level02");
  OpenScore();
  EXPECT_FALSE(Playing("Mus_Level02"));
  EXPECT_TRUE(Playing("Mus_menu"));
  EXPECT_EQ(DataCenter::State().bgmName, "Mus_menu");
}

// The record says menu music while the level's is playing: the screen goes by the record and
// changes nothing.
TEST_F(ScoreMusic, LeavesTheMusicAloneWhenTheMenuMusicIsRecorded) {
  LevelMusicPlaying("Mus_menu");
  OpenScore();
  EXPECT_TRUE(Playing("Mus_Level02"));
  EXPECT_FALSE(Playing("Mus_menu"));
}

TEST_F(ScoreMusic, MakesItsOwnAudioObjectWhenThereIsNone) {
  OpenScore();
  ASSERT_NE(DataCenter::State().audio.get(), nullptr);
  EXPECT_EQ(DataCenter::State().audio->name(), "AudioContral");
  EXPECT_TRUE(Playing("Mus_menu"));
}

}  // namespace
