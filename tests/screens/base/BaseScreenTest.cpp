// The base hub on its real scene: where each button leads (always straight, never through
// "Loading"), what it leaves on the scene history, "Back", the top bar, and the music when a
// mission's ends.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "audio/AudioEventHolder.h"
#include "audio/IVAudioEvent.h"
#include "data/LevelInfo.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using Nav = UtilUIUpdateAttribute;

class Base : public screens_test::ScreenTest {
 protected:
  // SuitupLoadsTheBriefing and BackPopsTheHistory let the fade finish, so "MissionConfirm" and
  // "WorldMap" must be loadable by name. The button table only reads the fade's target, so it
  // needs no entries here for "Medals", "IAP", "Shop" or "Options".
  Base() { AddToBuildList({"MissionConfirm", "Score", "WorldMap"}); }
  void OpenBase() {
    ASSERT_TRUE(Load("Base"));
    Open();
  }
  // Also false when there is no audio object or it holds no event of that name, so a false result
  // does not prove that the track exists and is stopped.
  bool Playing(const std::string& name) const {
    engine::GameObject* audio = DataCenter::State().audio.get();
    engine::GameObject* e = audio ? AudioEventHolder::Find(*audio, name) : nullptr;
    return e && e->GetComponent<IVAudioEvent>()->isPlaying();
  }
  // A menu audio object kept from a mission on `scene`, playing `music`.
  void ComeFromMission(LevelScene scene, const std::string& music) {
    auto level = std::make_shared<LevelInfo>();
    level->scene = scene;
    DataCenter::State().SetLevelInfo(level);
    engine::GameObject* audio = w.Create("AudioController");
    auto* controller = audio->AddComponent<VAudioController>();
    // With "Mus_menu" on Level03 this starts two tracks, "Mus_menu" and "Mus_Level03"; with
    // "Mus_Level03" both names are the same track.
    for (const std::string& m : {music, "Mus_" + LevelSceneName(scene)}) controller->PlayAudio(m);
    DataCenter::State().audio = audio;
    DataCenter::State().bgmName = music;
    // Without this, loading "Base" would destroy the object and the hub would find no music from
    // the mission.
    engine::DontDestroyOnLoad(audio);
  }
};

TEST_F(Base, EachButtonFadesStraightToItsScreenAndLeavesTheHubOnTheHistory) {
  struct Case {
    const char* control;
    const char* fadesTo;  // "" for none
  };
  const Case cases[] = {{"Panel/Suitup", "MissionConfirm"},
                        {"Panel/Medals", "Medals"},
                        {"Panel/Score", "Score"},
                        {"Attribute/MenuBar/Items/VMarket", "IAP"},
                        {"Attribute/MenuBar/Items/Dailies", "Medals"},
                        {"Attribute/MenuBar/Items/Shop", "Shop"},
                        {"Attribute/MenuBar/Items/Options", "Options"},
                        {"Attribute/MenuBar/Items/Base", ""},
                        {"Attribute/MenuBar/Items/Achievements", ""},
                        {"Attribute/MenuBar/Items/Rank", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // The navigation state is static and outlives each round. Starting from an empty history plus
    // "WorldMap" gives a known depth of 1.
    Nav::ResetNavigation();
    Nav::SetLastScene("WorldMap");
    OpenBase();
    const std::string control = std::string("VUIControl/") + c.control;
    // The menu items sit in a bar that "Function" slides out, so they take one more tap first; the
    // panel buttons are tapped directly.
    if (control.find("/MenuBar/Items/") != std::string::npos) {
      Click("VUIControl/Attribute/MenuBar/Function");
      // The hub slides its bar with the sounds the other way round from the map.
      EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_ButtonTop_Slipout", "Meu_Button_Click"}));
      EXPECT_TRUE(UI("VUIControl/UIBlock")->activeSelf());
      // Lets the slide finish before the item is tapped, then empties the sound record so that the
      // next check sees the item's own click alone.
      w.StepSeconds(0.4f);
      sounds.clear();
    }
    Click(control);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Button_Click"}));
    EXPECT_EQ(VUIFade().fadeOutScene, c.fadesTo);
    EXPECT_EQ(Nav::GetNextScene(), std::nullopt) << "the hub never goes through Loading";
    // An empty fadesTo has a zero first character and so reads as false. "Shop" puts "Base" on top
    // of "WorldMap", depth 2; "Rank" goes nowhere, so "WorldMap" stays on top at depth 1.
    EXPECT_EQ(Nav::GetLastScene(), std::optional<std::string>(*c.fadesTo ? "Base" : "WorldMap"));
    EXPECT_EQ(Nav::HistoryDepth(), *c.fadesTo ? 2u : 1u);
  }
}

TEST_F(Base, SuitupLoadsTheBriefingWithTheHubOnTopOfTheHistory) {
  OpenBase();
  Click("VUIControl/Panel/Suitup");
  FinishFadeOut();
  EXPECT_EQ(ActiveScene(), "MissionConfirm");
  EXPECT_EQ(Nav::GetLastScene(), std::optional<std::string>("Base"));
}

// The history starts as "Score", "WorldMap". Back takes "WorldMap" off as its target and leaves
// "Score" at depth 1; had it recorded the hub as well, "Base" would be on top at depth 2.
TEST_F(Base, BackPopsTheHistoryAndRecordsNothing) {
  Nav::SetLastScene("Score");
  Nav::SetLastScene("WorldMap");
  OpenBase();
  Click("VUIControl/Back");
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Button_Back"}));
  EXPECT_EQ(VUIFade().fadeOutScene, "WorldMap");
  // Checked before the fade ends: the history changes on the tap, not when the new scene loads.
  EXPECT_EQ(Nav::GetLastScene(), std::optional<std::string>("Score"));
  EXPECT_EQ(Nav::HistoryDepth(), 1u);
  FinishFadeOut();
  EXPECT_EQ(ActiveScene(), "WorldMap");
}

TEST_F(Base, BackWithAnEmptyHistoryStays) {
  OpenBase();
  Click("VUIControl/Back");
  EXPECT_EQ(VUIFade().fadeOutScene, "");
  EXPECT_EQ(Nav::HistoryDepth(), 0u);
  Click("VUIControl/Panel/Score");
  EXPECT_EQ(VUIFade().fadeOutScene, "Score") << "the hub stays usable";
}

TEST_F(Base, AfterAMissionTheMenuMusicReplacesTheLevelsMusic) {
  ComeFromMission(LevelScene::Level03, "Mus_Level03");
  OpenBase();
  EXPECT_FALSE(Playing("Mus_Level03"));
  EXPECT_TRUE(Playing("Mus_menu"));
  EXPECT_EQ(DataCenter::State().bgmName, "Mus_menu");
}

// ComeFromMission leaves the level's track running beside the menu's, so a stop made by the hub
// would show as "Mus_Level03" going silent.
TEST_F(Base, WithTheMenuMusicPlayingNothingIsStopped) {
  ComeFromMission(LevelScene::Level03, "Mus_menu");
  OpenBase();
  EXPECT_TRUE(Playing("Mus_Level03"));
  EXPECT_TRUE(Playing("Mus_menu"));
}

}  // namespace
