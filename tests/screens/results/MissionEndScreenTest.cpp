// The mission results screen through its real scene: what a finished mission pays and shows
// (single-precision reward arithmetic, the random accuracy and walked distance at both ends),
// the level-up and its bars, the lifetime statistics, the save, paying a record only once,
// and where its buttons lead.
#include <gtest/gtest.h>

#include <functional>

#include "data/LevelInfo.h"
#include "data/tables/FileUtil.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "screens/results/UIMissionEnd.h"
#include "tests/screens/ScreenFixture.h"
#include "ui_toolkit/sprites/VUIRect.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

using screens_test::ScreenTest;
using Nav = UtilUIUpdateAttribute;

constexpr const char* kBars = "VUIControl/CharacterDetails/Content/Content/";

// The seed whose first two draws, in the screen's order (accuracy 50..99, then the distance
// walked 160..239), satisfy `wanted`.
uint32_t SeedWhere(const std::function<bool(int accuracy, int walked)>& wanted) {
  // Seeds are tried in order and the first match wins, so the result is the same in every run. The
  // upper bound of Range is exclusive, hence 100 and 240. The two draws must stay in the screen's
  // order, or the seed found would give the screen other values. The generator is left two draws
  // on, so callers seed it again.
  for (uint32_t seed = 1; seed < 100000; ++seed) {
    engine::Random::InitState(seed);
    const int accuracy = engine::Random::Range(50, 100);
    const int walked = engine::Random::Range(160, 240);
    if (wanted(accuracy, walked)) return seed;
  }
  // ADD_FAILURE marks the test as failed without returning, which is why it can be used in a
  // function with a result.
  ADD_FAILURE() << "no seed found";
  return 0;
}

// The fixture and the game state share one LevelInfo object. A test can therefore change
// level->pass or level->mode after FreshStart and the screen sees the change, but the values also
// stay for the next case of a loop.
class MissionEnd : public ScreenTest {
 protected:
  MissionEnd() {
    AddToBuildList({"WorldMap", "Shop", "Base", "Medals", "Options", "IAP", "MissionConfirm"});
    // The level must exist before FreshStart, which hands it to the state.
    level = std::make_shared<LevelInfo>();
    level->scene = LevelScene::Level02;
    level->mode = LevelMode::Survive;
    FreshStart();
  }

  // A first start of the game (no save files) with character 2 back from the level.
  void FreshStart() {
    // Both steps are needed: Reset alone would let the next access read the old save files again.
    // Removing a file that does not exist is no error, so this also works in the first test.
    DataCenter::Reset();
    for (const char* file : {DataSave::kSaveFile, DataSave::kCampaignFile})
      std::filesystem::remove(std::filesystem::path(FileUtil::SavePath()) / file);
    DataCenter::State().SetLevelInfo(level);
    DataCenter::State().SetCurrentCharactor(2);
  }

  DataState::MissionTempData& Run() { return DataCenter::State().m_missionTempData; }
  // This is the record of character 2, even when a test makes another character the current one.
  // It is looked up on each call, so calls made after a reset get the newly loaded record.
  CharacterEquipInfo& Character() { return *DataCenter::Save().GetCharacterEquipInfo(2); }
  // The reward of the character's level 1.
  void Reward(int exp, int money) { DataCenter::Conf().m_MissionlevelTypeInfoMap.At(1).NData = {1, money, exp}; }
  // Entry 0 is the need of level 1. The reference leads into the configuration itself, so
  // assigning to it replaces the table the screen reads.
  std::vector<int32_t>& LevelNeeds() { return DataCenter::Conf().m_characterInfoMap.At(2)->NData->levelNeedExp; }

  void OpenResults(uint32_t seed = 7) {
    // Seeding right before the load makes accuracy and walked distance repeatable, since the
    // screen's draws are then the first ones from this seed.
    engine::Random::InitState(seed);
    ASSERT_TRUE(Load("MissionEnd"));
    Open();
  }
  std::string Text(const std::string& path) {
    VUILabel* label = UIComponent<VUILabel>(path);
    // EXPECT rather than ASSERT, because the function returns a value. A missing label gives an
    // empty text, so the comparison in the test fails instead of a null pointer being followed.
    EXPECT_NE(label, nullptr) << path;
    return label ? label->Text() : "";
  }
  std::string Result(const char* name) { return Text(std::string("VUIControl/Results/") + name); }
  // The width of a bar's clip and its full width.
  float BarWidth(const char* bar) { return UIComponent<VUIRect>(std::string(kBars) + bar + "/Bar/Clip")->rect.width; }
  // The clip's rectangle is centred on the full bar, so its left edge lies half the full width
  // left of zero: x = -60 means 120 units. Filling changes the width and not x, so this works at
  // any fill.
  float BarFull(const char* bar) {
    return -2.0f * UIComponent<VUIRect>(std::string(kBars) + bar + "/Bar/Clip")->rect.x;
  }
  bool Shown(const std::string& path) { return UI(path)->activeInHierarchy(); }
  void OpenTopBarMenu() {
    Click("VUIControl/Attribute/MenuBar/Function");
    w.StepSeconds(0.4f);
    sounds.clear();
  }

  std::shared_ptr<LevelInfo> level;
};

// A passed mission pays 90% of the row plus what was collected, capped at the row: 90 + 50 becomes
// 100 and 450 + 480 becomes 500. A row of 56 gives 50.4, truncated to 50. Seven kills make 35
// points, and the rest of the score comes from the experience. A failed mission drops the 40
// collected experience but pays the collected 480.
TEST_F(MissionEnd, ResultsFollowTheRewardRowInSinglePrecision) {
  struct Case {
    const char* what;
    bool pass;
    int rowExp, rowMoney, runExp, runMoney, kills;
    int exp, score, money;
  };
  const Case cases[] = {
      {"passed: 90% of the row", true, 100, 500, 0, 0, 7, 90, 35 + 188, 450},
      {"passed: collected money and experience capped at the row", true, 100, 500, 50, 480, 7, 100, 35 + 209, 500},
      {"passed: 50 experience scores 104", true, 56, 500, 0, 0, 0, 50, 104, 450},
      {"failed: no experience, the collected money uncapped", false, 100, 500, 40, 480, 7, 0, 35, 480},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStart();
    level->pass = c.pass;
    Reward(c.rowExp, c.rowMoney);
    DataCenter::Save().SetMoney(1000);
    Run() = DataState::MissionTempData();
    Run().Exp = c.runExp;
    Run().Money = c.runMoney;
    Run().emenyKill = c.kills;
    OpenResults();

    EXPECT_EQ(Result("ExpText"), std::to_string(c.exp));
    EXPECT_EQ(Result("KillsText"), std::to_string(c.kills));
    EXPECT_EQ(Result("ScoreText"), std::to_string(c.score));  // without the accuracy bonus
    EXPECT_EQ(Result("MoneyText"), std::to_string(c.money));
    const int accuracy = Run().accuracy;
    EXPECT_EQ(Result("AccuracyText"), std::to_string(accuracy) + "%");
    // The screen writes the amount paid back over the collected money. The run's score also gets
    // twice the accuracy, which the score on the screen leaves out.
    EXPECT_EQ(Run().Money, c.money);
    EXPECT_EQ(Run().Score, c.score + 2 * accuracy);
    EXPECT_EQ(DataCenter::Save().GetMoney(), 1000 + c.money);
    EXPECT_EQ(Character().exp, c.exp);
    EXPECT_EQ(Shown("VUIControl/Banner/Victory"), c.pass);
    EXPECT_EQ(Shown("VUIControl/Banner/Defeat"), !c.pass);
    EXPECT_EQ(DataCenter::State().deadTime, c.pass ? 0 : 1);
    EXPECT_EQ(Character().dead, c.pass ? 0 : 1);
    EXPECT_EQ(Character().mainMissionComplete, c.pass ? 1 : 0);
  }
}

// In each case one of the two values is fixed at an end of its range and the other is free. The
// random ranges are 50 .. 99 and 160 .. 239, so these four cases touch both ends of both.
TEST_F(MissionEnd, AccuracyAndWalkedDistanceReachBothEnds) {
  struct Case {
    int accuracy;  // 0: any
    int walked;
  };
  for (const Case c : {Case{50, 0}, Case{99, 0}, Case{0, 160}, Case{0, 239}}) {
    SCOPED_TRACE(c.accuracy + c.walked);
    FreshStart();
    const uint32_t seed = SeedWhere([&](int accuracy, int walked) {
      return (c.accuracy == 0 || accuracy == c.accuracy) && (c.walked == 0 || walked == c.walked);
    });
    // The draws are repeated here to learn the free value too. OpenResults then seeds again, so
    // the screen draws the same pair.
    engine::Random::InitState(seed);
    const int accuracy = engine::Random::Range(50, 100);
    const int walked = engine::Random::Range(160, 240);
    OpenResults(seed);
    EXPECT_EQ(Result("AccuracyText"), std::to_string(accuracy) + "%");
    // On a fresh record the first mission's values are the average and the total, so both can be
    // compared directly.
    EXPECT_EQ(Character().averageAccuracy, accuracy);
    EXPECT_EQ(Character().distanceWalked, walked);
  }
}

TEST_F(MissionEnd, TheMissionAddsToTheCharactersLifetimeStatistics) {
  struct Case {
    bool pass;
    LevelMode mode;
    int bossKills;
  };
  // A boss kill is counted for a passed Survive2 or Defence2, but not for Defence and not when
  // Survive2 is failed.
  for (const Case c : {Case{true, LevelMode::Survive2, 1}, Case{true, LevelMode::Defence2, 1},
                       Case{true, LevelMode::Defence, 0}, Case{false, LevelMode::Survive2, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.pass);
    FreshStart();
    level->pass = c.pass;
    level->mode = c.mode;
    // `before` and `after` refer to the same record: the screen adds to it in place between the
    // two.
    CharacterEquipInfo& before = Character();
    before.totalTime = 100;
    before.emenyKill = 3;
    before.score = 100000;
    before.distanceWalked = 1000;
    Run() = DataState::MissionTempData();
    Run().Time = 61.9f;
    Run().emenyKill = 12;
    // The seven weapon counts all differ, so two counters mixed up in the transfer would be
    // noticed.
    Run().weaponKnifeKill = 1;
    Run().weaponHandgunKill = 2;
    Run().weaponAssaultRifleKill = 3;
    Run().weaponRPGKill = 4;
    Run().weaponShotgunKill = 5;
    Run().weaponSubmachineGunKill = 6;
    Run().weaponSniperKill = 7;
    Run().healthPack = 2;
    Run().moneyPack = 9;
    OpenResults();

    const CharacterEquipInfo& after = Character();
    EXPECT_EQ(after.totalTime, 161);  // the mission's time truncated
    EXPECT_EQ(after.emenyKill, 15);
    EXPECT_EQ(after.bossKill, c.bossKills);
    EXPECT_EQ(after.mainMissionComplete, c.pass ? 1 : 0);
    EXPECT_EQ(after.dead, c.pass ? 0 : 1);
    EXPECT_EQ((std::vector<int>{after.weaponKnifeKill, after.weaponHandgunKill, after.weaponAssaultRifleKill,
                                after.weaponRPGKill, after.weaponShotgunKill, after.weaponSubmachineGunKill,
                                after.weaponSniperKill}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(after.healthPack, 2);
    EXPECT_EQ(after.moneyPack, 9);
    // 1000 walked before plus the mission's 160 .. 239. The exact share depends on the seed, so
    // only the range is checked.
    EXPECT_GE(after.distanceWalked, 1160);
    EXPECT_LE(after.distanceWalked, 1239);
    EXPECT_EQ(after.averageAccuracy, Run().accuracy);
    EXPECT_EQ(after.score, 100000);  // the best score is kept
  }
}

// 7 kills give 35 points and 90 experience gives 188, together 223, which beats the old 200. The
// best score is kept without the accuracy bonus.
TEST_F(MissionEnd, TheBestScoreIsReplacedByABetterOne) {
  level->pass = true;
  Reward(100, 500);
  Character().score = 200;
  Run().emenyKill = 7;
  OpenResults();
  EXPECT_EQ(Character().score, 223);
}

// A level is gained only while the experience is greater than the need, which is then taken off:
// 250 - 100 - 100 leaves 50, and a need of 50 is not exceeded, so the climb stops at level 3. If
// it ends at the last level of the table, nothing is taken off: 450 passes two needs of 100 and is
// still 450.
TEST_F(MissionEnd, LevelsRiseWhileTheExperienceExceedsTheNeed) {
  struct Case {
    const char* what;
    std::vector<int32_t> needs;
    int lv, exp;
    int newLv, newExp;
  };
  const std::vector<int32_t> fifty(50, 1000);
  const Case cases[] = {
      {"two levels at once", {100, 100, 50, 400}, 1, 250, 3, 50},
      {"one level when the next needs more", {100, 150, 400}, 1, 250, 2, 150},
      {"equal is not enough", {100, 150, 400}, 1, 100, 1, 100},
      {"at the top the experience keeps growing", fifty, 50, 99999, 50, 99999},
      {"reaching the top keeps the whole experience", fifty, 49, 1500, 50, 1500},
      {"a table of three levels ends the levelling at its last", {100, 100, 100}, 1, 450, 3, 450},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStart();
    level->pass = false;  // no experience from the mission: only the level-up acts
    LevelNeeds() = c.needs;
    // The hit points get as many entries as the needs, one per level, so that there is a value for
    // whichever level is reached.
    DataCenter::Conf().m_characterInfoMap.At(2)->NData->Hp.assign(c.needs.size(), 200);
    Character().lv = c.lv;
    Character().exp = c.exp;
    engine::LogCapture log;
    OpenResults();
    EXPECT_EQ(Character().lv, c.newLv);
    EXPECT_EQ(Character().exp, c.newExp);
    EXPECT_EQ(Text(std::string(kBars) + "ExpBar/LevelText"), "LV." + std::to_string(c.newLv));
    // Levels count from 1 and the table from 0.
    const int need = c.needs[static_cast<size_t>(c.newLv - 1)];
    EXPECT_EQ(Text(std::string(kBars) + "ExpBar/ExpText"), std::to_string(c.newExp) + " /" + std::to_string(need));
    EXPECT_FLOAT_EQ(BarWidth("ExpBar"), BarFull("ExpBar") * static_cast<float>(c.newExp) / static_cast<float>(need));
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error).front();
  }
}

// An empty bar shows neither cap, a filled one the left cap, and the right cap joins in between
// 101 and 102 units. An experience of 120 equals the need and causes no level-up, so it shows as a
// full bar.
TEST_F(MissionEnd, BarsShowTheirCapsByWidth) {
  struct Case {
    int exp;  // of a need of 120 (the bars' full width is 120 units)
    bool left, right;
  };
  for (const Case c : {Case{0, false, false}, Case{101, true, false}, Case{102, true, true}, Case{120, true, true}}) {
    SCOPED_TRACE(c.exp);
    FreshStart();
    LevelNeeds() = {120, 120};
    Character().exp = c.exp;
    OpenResults();
    // The cases are given in units of a 120-unit bar. With another width their numbers would mean
    // nothing, so the test stops here.
    ASSERT_FLOAT_EQ(BarFull("ExpBar"), 120.0f);
    EXPECT_FLOAT_EQ(BarWidth("ExpBar"), static_cast<float>(c.exp));
    EXPECT_EQ(Shown(std::string(kBars) + "ExpBar/Bar/BarLeft"), c.left);
    EXPECT_EQ(Shown(std::string(kBars) + "ExpBar/Bar/BarRight"), c.right);
  }
}

// Hp[0] belongs to level 1. 13728 hit points fill their bar completely, while a speed of 5.5 is
// measured against 10 and fills 55%, too little for the right cap.
TEST_F(MissionEnd, HitPointAndSpeedBarsAreSharesOfTheirFullValues) {
  DataCenter::Conf().m_characterInfoMap.At(2)->NData->Hp[0] = 13728;
  DataCenter::Conf().m_characterInfoMap.At(2)->DData.MoveSpeed = 5.5f;
  OpenResults();
  EXPECT_FLOAT_EQ(BarWidth("HpBar"), BarFull("HpBar"));
  EXPECT_TRUE(Shown(std::string(kBars) + "HpBar/Bar/BarRight"));
  EXPECT_FLOAT_EQ(BarWidth("SpeedBar"), BarFull("SpeedBar") * 5.5f / 10.0f);
  EXPECT_FALSE(Shown(std::string(kBars) + "SpeedBar/Bar/BarRight"));
}

// Without a reward row or a character record the collected 40 and 480 are shown as they are, with
// no share of a row added. The balance still grows from 1000 to 1480.
TEST_F(MissionEnd, AMissingRecordOrRowIsLoggedAndTheCollectedMoneyStillPaid) {
  struct Case {
    const char* what;
    int character, level;
    const char* logged;
  };
  const Case cases[] = {
      {"no reward for the character's level", 2, 999, "No mission reward for character level 999"},
      {"no record of the character who played", 7, 1, "No record of character 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStart();
    level->pass = true;
    DataCenter::State().SetCurrentCharactor(c.character);
    // This sets the level of character 2 in both cases. In the second one the current character is
    // 7, which has no record.
    Character().lv = c.level;
    DataCenter::Save().SetMoney(1000);
    Run().Exp = 40;
    Run().Money = 480;
    engine::LogCapture log;
    OpenResults();
    EXPECT_EQ(screens_test::LinesContaining(log, c.logged), 1);
    EXPECT_EQ(Result("ExpText"), "40");
    EXPECT_EQ(Result("MoneyText"), "480");
    EXPECT_EQ(DataCenter::Save().GetMoney(), 1480);
    Click("VUIControl/Map");  // the screen still leads on
    EXPECT_EQ(VUIFade().fadeOutScene, "WorldMap");
  }
}

TEST_F(MissionEnd, ThePreviewSoldierStandsWithHisGunButNoMuzzleFlash) {
  OpenResults();
  PlayerContral* player = engine::FindObjectOfType<UIMissionEnd>()->m_player.get();
  ASSERT_NE(player, nullptr);
  engine::GameObject& gun = *player->GUNObject.at(0);
  ASSERT_TRUE(gun.activeInHierarchy());
  engine::Transform* flash = gun.transform().Find("Gun/Muzzle/Flash");
  ASSERT_NE(flash, nullptr);
  // `true` includes renderers on inactive objects, so a flash that is merely switched off as an
  // object would not pass with its renderer enabled.
  for (auto* r : flash->gameObject().GetComponentsInChildren<engine::Renderer>(true))
    EXPECT_FALSE(r->enabled()) << r->gameObject().name();
  // The gun itself still draws.
  int drawn = 0;
  // Here only active objects count. This guards against hiding the flash by turning off the whole
  // gun.
  for (auto* r : gun.GetComponentsInChildren<engine::Renderer>(false)) drawn += r->enabled() ? 1 : 0;
  EXPECT_GT(drawn, 0);
}

TEST_F(MissionEnd, TheResultsAreSaved) {
  level->pass = true;
  Reward(100, 500);
  Run().emenyKill = 4;
  Run().Time = 30.0f;
  // The mission pays 90 experience. That exceeds the 50 of level 1 and leaves 40, which is below
  // the next need, so the saved record must hold level 2 and 40.
  LevelNeeds() = {50, 100, 100};
  OpenResults();
  // Checked in memory first, so that a failure after the reset points to saving or loading and not
  // to the level-up.
  ASSERT_EQ(Character().lv, 2);
  DataCenter::Reset();  // the next start reads the files
  EXPECT_EQ(DataCenter::Save().GetMoney(), 450);
  CharacterEquipInfo& saved = *DataCenter::Save().GetCharacterEquipInfo(2);
  EXPECT_EQ(saved.lv, 2);
  EXPECT_EQ(saved.exp, 40);
  EXPECT_EQ(saved.emenyKill, 4);
  EXPECT_EQ(saved.totalTime, 30);
  EXPECT_EQ(saved.mainMissionComplete, 1);
}

// The balance goes from 1000 to 1450 at the first opening and has to stay there when the same
// record is shown again, with the texts unchanged.
TEST_F(MissionEnd, ARecordIsPaidOnlyOnce) {
  level->pass = true;
  Reward(100, 500);
  DataCenter::Save().SetMoney(1000);
  Run().emenyKill = 7;
  OpenResults();
  const int accuracy = Run().accuracy;
  // A copy, not a reference: the second opening works on the same record, and a reference would
  // compare it with itself.
  const CharacterEquipInfo first = Character();
  ASSERT_EQ(DataCenter::Save().GetMoney(), 1450);

  // Back to the world map, and the results opened again with the same record.
  Click("VUIControl/Map");
  FinishFadeOut();
  Run().Reset();  // the world map clears the counters when it opens
  // Another seed than the first time, so an accuracy drawn anew would be likely to differ from the
  // one kept.
  OpenResults(99);
  EXPECT_EQ(DataCenter::Save().GetMoney(), 1450);
  EXPECT_EQ(Character().exp, first.exp);
  EXPECT_EQ(Character().emenyKill, first.emenyKill);
  EXPECT_EQ(Character().mainMissionComplete, 1);
  EXPECT_EQ(Character().distanceWalked, first.distanceWalked);
  EXPECT_EQ(Result("MoneyText"), "450");
  EXPECT_EQ(Result("KillsText"), "7");
  EXPECT_EQ(Result("ScoreText"), "223");
  EXPECT_EQ(Result("AccuracyText"), std::to_string(accuracy) + "%");
  EXPECT_TRUE(Shown("VUIControl/Banner/Victory"));

  // The statistics screen reads the character, never the record's money.
  ASSERT_TRUE(Load("Score"));
  w.StepSeconds(1.0f);
  EXPECT_EQ(DataCenter::Save().GetMoney(), 1450);

  // The next mission's record is paid.
  Run() = DataState::MissionTempData();
  Run().emenyKill = 1;
  OpenResults();
  EXPECT_EQ(DataCenter::Save().GetMoney(), 1900);
  EXPECT_EQ(Character().emenyKill, 8);
}

// The second opening has no new mission behind it, so neither the state's death count nor the
// character's may go up again.
TEST_F(MissionEnd, AFailedRecordCountsOneDeathHoweverOftenItIsShown) {
  level->pass = false;
  OpenResults();
  OpenResults();
  EXPECT_EQ(DataCenter::State().deadTime, 1);
  EXPECT_EQ(Character().dead, 1);
  EXPECT_TRUE(Shown("VUIControl/Banner/Defeat"));
}

// Map and Back leave just "WorldMap" on the history. The other targets put "MissionConfirm" on top
// of it, so the way back from them leads there first.
TEST_F(MissionEnd, ButtonsLeadToTheirScenes) {
  struct Case {
    const char* button;
    bool topBar;
    const char* fade;
    const char* slot;  // "" when nothing goes through "Loading"
    std::vector<std::string> history;
    const char* sound;
  };
  const Case cases[] = {
      {"VUIControl/Map", false, "WorldMap", "", {"WorldMap"}, "Meu_Button_Click"},
      {"VUIControl/Back", false, "WorldMap", "", {"WorldMap"}, "Meu_Button_Back"},
      {"Shop", true, "Loading", "Shop", {"WorldMap", "MissionConfirm"}, "Meu_Button_Click"},
      {"Base", true, "Base", "", {"WorldMap", "MissionConfirm"}, "Meu_Button_Click"},
      {"Dailies", true, "Medals", "", {"WorldMap", "MissionConfirm"}, "Meu_Button_Click"},
      {"Options", true, "Options", "", {"WorldMap", "MissionConfirm"}, "Meu_Button_Click"},
      {"VMarket", true, "IAP", "", {"WorldMap", "MissionConfirm"}, "Meu_Button_Click"},
      {"Map", true, "WorldMap", "", {"WorldMap"}, "Meu_Button_Click"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The history and the slot outlast a scene, so the previous case has to be cleared away before
    // the next one.
    Nav::ResetNavigation();
    OpenResults();
    if (c.topBar) OpenTopBarMenu();
    Click(c.topBar ? std::string("VUIControl/Attribute/MenuBar/Items/") + c.button : c.button);
    EXPECT_EQ(VUIFade().fadeOutScene, c.fade);
    EXPECT_EQ(Nav::GetNextScene().value_or(""), c.slot);
    // Popping yields the newest entry first, so inserting at the front restores the order from
    // oldest to newest.
    std::vector<std::string> history;
    while (Nav::HistoryDepth() > 0) history.insert(history.begin(), Nav::PopLastScene());
    EXPECT_EQ(history, c.history);
    EXPECT_EQ(sounds, (std::vector<std::string>{c.sound}));
  }
}

// The shield is checked right after each click, so it has to switch at once and not when the menu
// has finished moving. Opening and closing play their slide sound before the click, while
// Achievements just clicks and starts no fade.
TEST_F(MissionEnd, TheTopBarMenuOpensAndClosesWithItsShield) {
  OpenResults();
  Click("VUIControl/Attribute/MenuBar/Function");
  EXPECT_TRUE(Shown("VUIControl/UIBlock"));
  w.StepSeconds(0.4f);
  Click("VUIControl/Attribute/MenuBar/Items/Achievements");
  EXPECT_TRUE(VUIFade().fadeOutScene.empty());
  Click("VUIControl/Attribute/MenuBar/Function");
  EXPECT_FALSE(Shown("VUIControl/UIBlock"));
  EXPECT_EQ(sounds, (std::vector<std::string>{"Meu_ButtonTop_Slipin", "Meu_Button_Click", "Meu_Button_Click",
                                              "Meu_ButtonTop_Slipout", "Meu_Button_Click"}));
}

// The audio object has to exist even so, and the empty track name shows that no music was asked
// for.
TEST_F(MissionEnd, TheResultsScreenStartsNoMusic) {
  OpenResults();
  ASSERT_NE(DataCenter::State().audio.get(), nullptr);
  EXPECT_EQ(DataCenter::State().audio->name(), "AudioContral");
  EXPECT_TRUE(DataCenter::State().bgmName.empty());
}

}  // namespace
