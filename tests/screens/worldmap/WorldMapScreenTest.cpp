// The world map as a player meets it, on its real scene: what a fresh campaign and a saved
// one offer, the prompt of a chosen level and where it leads, the shop and base entries,
// the top bar and "Back", and the badges' pop-in.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "levels/campaign/GameLevelCreator.h"
#include "screens/worldmap/UIWorldMap.h"
#include "screens/worldmap/UtilUIUpdateWorldMapLevel.h"
#include "screens/worldmap/UtilUIWorldMapLevelModeAnimation.h"
#include "tests/screens/ScreenFixture.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

using Nav = UtilUIUpdateAttribute;
using Levels = std::vector<std::shared_ptr<LevelInfo>>;

constexpr const char* kMap = "VUIControl/Map";

// Builds the node paths that the tests click and read: LevelButton(3) is
// "VUIControl/Map/Level03/Level03Button". The zero is a fixed part of the text, so these helpers
// suit single-digit scenes only.
std::string Holder(int scene) { return std::string(kMap) + "/Level0" + std::to_string(scene); }
std::string LevelButton(int scene) { return Holder(scene) + "/Level0" + std::to_string(scene) + "Button"; }
// The badge of a level in the branch layout. A level of type Main uses the ModeMain node beside it
// instead, so tests for that layout spell out their own path.
std::string Badge(int scene) { return Holder(scene) + "/ModeBranch/Survive"; }

// A campaign whose tutorial was passed in an earlier run of the game: four missions saved.
Levels SavedMissions() {
  // The order counts. The pass is set on the first level of the first call, the second call then
  // runs with the tutorial passed, and the reset comes last so that the levels returned are those
  // Save() gives after it. The vector is a copy holding shared pointers, so a caller may keep it
  // while the map is loaded.
  GameLevelCreator::CreateLevel()[0]->pass = true;
  GameLevelCreator::CreateLevel();
  DataCenter::Reset();
  return DataCenter::Save().GetLevels();
}

class WorldMap : public screens_test::ScreenTest {
 protected:
  // Takes the world options as a parameter so that a derived fixture can run the same helpers with
  // another frame length.
  explicit WorldMap(engine::testing::TestWorldOptions options = screens_test::DesktopWindow())
      : ScreenTest(std::move(options)) {
    AddToBuildList({"Tuition", "MissionConfirm", "Base", "Score"});
  }
  // Call this after preparing the save. A failed load ends only this helper, because ASSERT_TRUE
  // returns from the function it stands in; the test body goes on.
  void OpenMap() {
    ASSERT_TRUE(Load("WorldMap"));
    Open();
  }
  // Asks for the whole chain of parents, so a badge under an inactive holder counts as hidden even
  // if its own flag is on.
  bool Shown(const std::string& path) const { return UI(path)->activeInHierarchy(); }
  bool Selected(const std::string& path) const { return UIComponent<VUIButtonSelect>(path)->IsSelected(); }
  std::string Frame(const std::string& path) const { return UIComponent<VUIMeshSprite>(path)->frameName; }
  std::string Text(const std::string& path) const { return UIComponent<VUILabel>(path)->text; }
  // Tells whether the prompt is open: the tests expect 0 while it is shown and 10000 while it is
  // moved out of the way.
  float PromptY() const { return UI("VUIControl/Prompt")->transform().localPosition().y; }
  // Reads the blocker's own flag, unlike Shown, which also depends on the parents.
  bool Blocked() const { return UI("VUIControl/UIBlock")->activeSelf(); }
  // Every entry of the map that shows as selected.
  std::vector<std::string> SelectedEntries() const {
    // Collects twelve paths: button and badge for each of four levels, then four for the shop and
    // base. The order is fixed and the result keeps it, so tests can compare whole vectors, and an
    // entry wrongly left selected fails them too.
    std::vector<std::string> all;
    for (int s = 1; s <= 4; ++s) all.insert(all.end(), {LevelButton(s), Badge(s)});
    for (const char* e :
         {"ShopEntry/Shop2", "ShopEntry/Title/Shop2Title", "BaseEntry/Base2", "BaseEntry/Title/Base2Title"})
      all.push_back(std::string(kMap) + "/" + e);
    std::vector<std::string> selected;
    for (const std::string& p : all)
      if (Selected(p)) selected.push_back(p);
    return selected;
  }
};

TEST_F(WorldMap, AFreshCampaignOffersTheTutorialAloneAndItsPromptLeadsThroughLoadingToTheTutorial) {
  // The capture has to exist before the map opens, because the level's line is logged during
  // opening.
  engine::LogCapture log;
  OpenMap();
  EXPECT_EQ(screens_test::LinesContaining(log, "Mode:Course, Scene:Level01, Type:Branch, Pass:False, Id:0"), 1);
  EXPECT_TRUE(Shown(LevelButton(1)));
  for (int s = 2; s <= 4; ++s) EXPECT_FALSE(Shown(LevelButton(s))) << s;
  EXPECT_TRUE(Shown(Badge(1)));
  EXPECT_FALSE(Shown(Holder(1) + "/ModeMain"));
  EXPECT_EQ(Frame(Badge(1) + "/Normal"), "WorldMapTrainTitle01");
  EXPECT_EQ(Frame(Badge(1) + "/Pressed"), "WorldMapTrainTitle02");
  for (const char* entry : {"ShopEntry", "BaseEntry"}) EXPECT_FALSE(Shown(std::string(kMap) + "/" + entry)) << entry;
  EXPECT_EQ(DataCenter::State().bgmName, "Mus_menu");
  EXPECT_EQ(UIScreenFrame::MenuAudio()->gameObject().name(), "AudioContral");

  EXPECT_EQ(PromptY(), 10000.0f);
  Click(LevelButton(1));
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Button_Click"}));
  // Compares pointers: the chosen level must be the very object in the save, not an equal copy.
  EXPECT_EQ(DataCenter::State().GetLevelInfo(), DataCenter::Save().GetLevels()[0]);
  EXPECT_EQ(PromptY(), 0.0f);
  EXPECT_EQ(Frame("VUIControl/Prompt/Icon"), "SceneIcon1");
  EXPECT_EQ(Text("VUIControl/Prompt/Text"), "Course");
  EXPECT_EQ(Text("VUIControl/Prompt/Dec"), "Fight your way to the end of the course.");
  // One click selects both the button and its badge, and nothing else on the map.
  EXPECT_EQ(SelectedEntries(), (std::vector<std::string>{LevelButton(1), Badge(1)}));

  Click("VUIControl/Prompt/PromptSuitup");
  // The fade itself goes to "Loading"; the real destination waits in the next-scene slot, and the
  // map goes onto the history as the place to return to.
  EXPECT_EQ(VUIFade().fadeOutScene, "Loading");
  EXPECT_EQ(Nav::GetNextScene(), std::optional<std::string>("Tuition"));
  EXPECT_EQ(Nav::GetLastScene(), std::optional<std::string>("WorldMap"));
  EXPECT_EQ(Nav::HistoryDepth(), 1u);
  EXPECT_TRUE(Blocked());
}

TEST_F(WorldMap, ASavedCampaignShowsItsFourMissionsWithTheirModesBadges) {
  const Levels saved = SavedMissions();
  ASSERT_EQ(saved.size(), 4u);
  // A score other than zero is planted first, since a counter that was zero from the start would
  // pass without any reset.
  DataCenter::State().m_missionTempData.Score = 77;
  OpenMap();
  EXPECT_EQ(DataCenter::State().m_missionTempData.Score, 0) << "the mission counters start again";
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE(s);
    // Scenes count from 1 and the list from 0, so Level03 is element 2.
    const LevelInfo& level = *DataCenter::Save().GetLevels()[static_cast<size_t>(s - 1)];
    EXPECT_EQ(level.mode, saved[static_cast<size_t>(s - 1)]->mode);
    EXPECT_TRUE(Shown(LevelButton(s)));
    EXPECT_TRUE(Shown(Badge(s)));
    EXPECT_EQ(Frame(Badge(s) + "/Normal"), UtilUIUpdateWorldMapLevel::BadgeFramesOf(level.mode).normal);
  }
  for (const char* entry : {"ShopEntry/Shop2", "BaseEntry/Base2"}) EXPECT_TRUE(Shown(std::string(kMap) + "/" + entry));

  Click(LevelButton(3));
  EXPECT_EQ(DataCenter::State().GetLevelInfo(), DataCenter::Save().GetLevels()[2]);
  EXPECT_EQ(Frame("VUIControl/Prompt/Icon"), "SceneIcon3");
  EXPECT_EQ(Text("VUIControl/Prompt/Text"), DataCenter::Conf().GetLevelModeName(saved[2]->mode));
  // Closing must undo all that the choice did: prompt away, selection cleared, blocker off.
  // Otherwise the next level could not be chosen cleanly below.
  Click("VUIControl/Prompt/PromptClose");
  EXPECT_EQ(PromptY(), 10000.0f);
  EXPECT_TRUE(SelectedEntries().empty());
  EXPECT_FALSE(Blocked());

  Click(LevelButton(2));
  Click("VUIControl/Prompt/PromptSuitup");
  EXPECT_EQ(VUIFade().fadeOutScene, "Loading");
  EXPECT_EQ(Nav::GetNextScene(), std::optional<std::string>("MissionConfirm"));
  EXPECT_EQ(DataCenter::State().GetLevelInfo()->scene, LevelScene::Level02);
}

// Calls LevelBtnSetting directly with a level built by hand, so modes the campaign does not offer
// can be checked. All cases reuse one holder, so each has to replace the frames of the one before:
// Dash expects the Survive frames again right after Course has set others.
TEST_F(WorldMap, BadgeFramesFollowTheMode) {
  struct Case {
    LevelMode mode;
    const char* normal;
    const char* pressed;
  };
  const Case cases[] = {{LevelMode::Survive, "WorldMapSurviveTitle03", "WorldMapSurviveTitle04"},
                        {LevelMode::Defence, "WorldMapDefence03", "WorldMapDefence04"},
                        {LevelMode::Survive2, "WorldMapSurviveTitle01", "WorldMapSurviveTitle02"},
                        {LevelMode::Defence2, "WorldMapDefence01", "WorldMapDefence02"},
                        {LevelMode::Course, "WorldMapTrainTitle01", "WorldMapTrainTitle02"},
                        {LevelMode::Dash, "WorldMapSurviveTitle03", "WorldMapSurviveTitle04"}};
  OpenMap();
  auto& map = *UIComponent<UtilUIUpdateWorldMapLevel>(kMap);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    LevelInfo level;
    level.type = LevelType::Main;
    level.mode = c.mode;
    map.LevelBtnSetting(level, *UI(Holder(2)));
    EXPECT_TRUE(Shown(Holder(2) + "/ModeMain/Survive"));
    EXPECT_EQ(Frame(Holder(2) + "/ModeMain/Survive/Normal"), c.normal);
    EXPECT_EQ(Frame(Holder(2) + "/ModeMain/Survive/Pressed"), c.pressed);
  }
}

TEST_F(WorldMap, TheShopAndBaseEntriesSelectThemselvesAndLeave) {
  // The shop is reached through "Loading" with its name in the slot; the base is faded to directly
  // and leaves the slot empty. Clicking either the picture or the title selects both.
  struct Case {
    const char* entry;
    const char* fadesTo;
    std::optional<std::string> slot;
    std::vector<std::string> selected;
  };
  const std::string shop = std::string(kMap) + "/ShopEntry/", base = std::string(kMap) + "/BaseEntry/";
  const Case cases[] = {
      {"ShopEntry/Shop2", "Loading", "Shop", {shop + "Shop2", shop + "Title/Shop2Title"}},
      {"ShopEntry/Title/Shop2Title", "Loading", "Shop", {shop + "Shop2", shop + "Title/Shop2Title"}},
      {"BaseEntry/Base2", "Base", std::nullopt, {base + "Base2", base + "Title/Base2Title"}},
      {"BaseEntry/Title/Base2Title", "Base", std::nullopt, {base + "Base2", base + "Title/Base2Title"}},
  };
  // A fresh campaign hides both entries, so the missions must be saved before the map opens.
  SavedMissions();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Each case leaves the map on the history, and the shop cases also fill the slot. Without the
    // reset a "Shop" left there could reach the base cases, which expect none.
    Nav::ResetNavigation();
    OpenMap();
    Click(std::string(kMap) + "/" + c.entry);
    EXPECT_EQ(VUIFade().fadeOutScene, c.fadesTo);
    EXPECT_EQ(Nav::GetNextScene(), c.slot);
    EXPECT_EQ(Nav::GetLastScene(), std::optional<std::string>("WorldMap"));
    EXPECT_EQ(SelectedEntries(), c.selected);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Button_Click"}));
  }
}

TEST_F(WorldMap, TheTopBarMenuLeadsToEachScreen) {
  struct Case {
    const char* item;
    const char* fadesTo;  // "" for none
    std::optional<std::string> slot;
  };
  const Case cases[] = {{"Base", "Base", std::nullopt},   {"Dailies", "Medals", std::nullopt},
                        {"Shop", "Loading", "Shop"},      {"Options", "Options", std::nullopt},
                        {"VMarket", "IAP", std::nullopt}, {"Achievements", "", std::nullopt},
                        {"Rank", "", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Nav::ResetNavigation();
    OpenMap();
    Click("VUIControl/Attribute/MenuBar/Function");
    EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_ButtonTop_Slipin", "Meu_Button_Click"}));
    EXPECT_TRUE(Blocked());
    // Gives the menu time to slide in before an item is clicked. The sounds are cleared after the
    // wait, so the list below holds the item's click alone.
    w.StepSeconds(0.4f);
    sounds.clear();
    Click(std::string("VUIControl/Attribute/MenuBar/Items/") + c.item);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Button_Click"}));
    EXPECT_EQ(VUIFade().fadeOutScene, c.fadesTo);
    EXPECT_EQ(Nav::GetNextScene(), c.slot);
    // Tests the first character of fadesTo: "Base" starts with a letter and expects a depth of 1,
    // while an item leading nowhere has only the terminator and expects 0.
    EXPECT_EQ(Nav::HistoryDepth(), *c.fadesTo ? 1u : 0u);
  }
}

TEST_F(WorldMap, BackReturnsToTheScreenBeforeTheMapAndLeavesTheMapOnTheHistory) {
  // Puts one screen on the history. "Back" takes it off and adds the map, so the depth stays at 1;
  // had "Score" been kept, it would be 2.
  Nav::SetLastScene("Score");
  OpenMap();
  Click("VUIControl/Back");
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_Button_Back"}));
  EXPECT_EQ(VUIFade().fadeOutScene, "Score");
  EXPECT_EQ(Nav::GetLastScene(), std::optional<std::string>("WorldMap"));
  EXPECT_EQ(Nav::HistoryDepth(), 1u);
}

TEST_F(WorldMap, BackWithAnEmptyHistoryStaysOnTheMap) {
  OpenMap();
  // Started after opening, so only lines logged by the click are counted.
  engine::LogCapture log;
  Click("VUIControl/Back");
  EXPECT_EQ(VUIFade().fadeOutScene, "");
  EXPECT_EQ(Nav::HistoryDepth(), 0u);
  EXPECT_EQ(screens_test::LinesContaining(log, "empty scene history"), 1);
  Click(LevelButton(1));
  EXPECT_EQ(PromptY(), 0.0f) << "the map stays usable";
}

// Frames of 0.2 s: the pop-in counts at most 0.05 s of each.
class WorldMapLongFrames : public WorldMap {
 protected:
  // Static because it runs while the base class is still waiting for its argument, when no member
  // of the object may be used yet.
  static engine::testing::TestWorldOptions LongFrames() {
    engine::testing::TestWorldOptions o = screens_test::DesktopWindow();
    o.fixedDeltaTime = 0.2;
    return o;
  }
  WorldMapLongFrames() : WorldMap(LongFrames()) {}
};

// Loads the scene and steps it by hand, since the first frame has to be seen. That frame counts
// 0.05 s of the 0.1 s delay and the second brings it to 0.1 s, which ends the run at full scale.
// Counted unclamped, the first frame of 0.2 s would already have passed the delay.
TEST_F(WorldMapLongFrames, ABadgePopsInAfterItsDelayCountedInClampedFrames) {
  ASSERT_TRUE(Load("WorldMap"));
  w.Step();  // start: the badge shrinks to nothing, to pop in 0.1 s later; its first frame counts
  const auto& popIn = *UIComponent<UtilUIWorldMapLevelModeAnimation>(Badge(1));
  // Looks the badge up at each call, so it gives the scale after the latest step.
  const auto scale = [&] { return UI(Badge(1))->transform().localScale().x; };
  ASSERT_TRUE(popIn.m_run);
  EXPECT_FLOAT_EQ(popIn.m_delayTime, 0.1f);
  EXPECT_FLOAT_EQ(popIn.m_time, 0.05f) << "a frame of 0.2 s counts 0.05 s";
  EXPECT_EQ(scale(), 0.0f);
  w.Step();
  EXPECT_FALSE(popIn.m_run);
  EXPECT_EQ(scale(), 1.0f);
}

}  // namespace
