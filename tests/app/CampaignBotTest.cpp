// A bot plays the campaign as a player does: it opens the world map the way
// `velmora-strike --scene WorldMap` does, and from there only taps and drags named controls,
// each turned into a line of an input script that the world plays like the game's
// `--input-script`. After every step it reads "Save.xml" and the campaign file back from disk.
// Each step starts from a save the bot writes first (money, owned weapons, the campaign's
// progress), so that a step stays a few seconds long under the sanitizers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/GameMain.h"
#include "data/tables/FileUtil.h"
#include "enemies/encounters/MissileMiddleScript.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "levels/campaign/GameLevelCreator.h"
#include "levels/campaign/TuitionContral.h"
#include "levels/dash/ui/UILevel.h"
#include "levels/mission/JumpToLoading.h"
#include "screens/briefing/UtilEquipments.h"
#include "soldier/controller/PlayerProperty.h"
#include "tests/app/InputScript.h"
#include "tests/screens/ScreenFixture.h"
#include "ui_toolkit/text/VUILabel.h"

namespace {

namespace fs = std::filesystem;
using Nav = UtilUIUpdateAttribute;

constexpr const char* kMap = "VUIControl/Map";
constexpr const char* kBriefingRows = "VUIControl/EquipmentWindow/EquipmentsExpand/EquipmentExpandScroll/ScrollObject";
constexpr const char* kShopWindow = "VUIControl/ShowWindow/";
constexpr const char* kUpgrade = "VUIControl/WeaponUpGrade/";

engine::testing::TestWorldOptions BotWorld() {
  engine::testing::TestWorldOptions o = screens_test::DesktopWindow();
  // Frames of the fade's longest step: few frames per scene keep the walk quick.
  o.fixedDeltaTime = VUIFade::kMaxFrameStep;
  return o;
}

using app_test::FileText;

class CampaignBot : public screens_test::ScreenTest {
 protected:
  CampaignBot() : ScreenTest(BotWorld()) {
    scratch_ = fs::temp_directory_path() / ("vs-campaign-bot-" + std::to_string(::getpid()));
    fs::create_directories(scratch_);
  }
  ~CampaignBot() override { fs::remove_all(scratch_); }

  // ---- the save the bot starts from ----
  // A campaign whose tutorial was passed: the four missions drawn and everything written.
  static void PassTheTutorialInTheSave() {
    GameLevelCreator::CreateLevel()[0]->pass = true;
    GameLevelCreator::CreateLevel();
    DataCenter::Save().Save();
  }
  // Forgets what is in memory, so that the game reads the written files as at a start.
  static void Restart() {
    DataCenter::Reset();
    Nav::ResetNavigation();
  }

  // ---- what is on disk ----
  static fs::path SaveFile() { return fs::path(FileUtil::SavePath()) / DataSave::kSaveFile; }
  static fs::path CampaignFile() { return fs::path(FileUtil::SavePath()) / DataSave::kCampaignFile; }
  // The record as a new start of the game reads it from the files.
  static DataSave OnDisk() {
    EXPECT_TRUE(fs::exists(SaveFile()));
    EXPECT_TRUE(fs::exists(CampaignFile()));
    return DataSave();
  }

  // ---- the bot's hands: every touch goes through an input script ----
  // Plays `lines` ("<offset> <event>") from the next frame on and runs `frames` frames.
  void Play(const std::vector<std::string>& lines, int frames) {
    ASSERT_TRUE(app_test::LoadScriptFromNextFrame(w, scratch_ / ("step" + std::to_string(scripts_++) + ".txt"), lines));
    w.Step(frames);
  }
  static std::string At(glm::vec2 p) { return app_test::At(p); }

  void Tap(const std::string& path) {
    ASSERT_NE(UI(path), nullptr) << path;
    ASSERT_TRUE(UI(path)->activeInHierarchy()) << path << " is not shown";
    Play({"0 click " + At(ScreenPointOf(path))}, 2);
  }
  // Presses `from`, moves the finger onto `to` at a finger's pace and lets go there.
  void DragOnto(const std::string& from, const std::string& to, int moves = 30) {
    ASSERT_NE(UI(from), nullptr) << from;
    ASSERT_NE(UI(to), nullptr) << to;
    const glm::vec2 a = ScreenPointOf(from), b = ScreenPointOf(to);
    std::vector<std::string> lines{"0 down 0 " + At(a)};
    for (int i = 1; i <= moves; ++i)
      lines.push_back(std::to_string(i) + " move 0 " +
                      At(a + (b - a) * (static_cast<float>(i) / static_cast<float>(moves))));
    lines.push_back(std::to_string(moves + 1) + " up 0 " + At(b));
    Play(lines, moves + 3);
  }

  // Runs frames until `scene` is the active scene and its fade-in is over.
  void ReachScene(const std::string& scene, float seconds = 6.0f) {
    for (float t = 0; t < seconds && ActiveScene() != scene; t += VUIFade::kMaxFrameStep) w.Step();
    ASSERT_EQ(ActiveScene(), scene);
    if (UI("VUIControl/Fade")) w.StepSeconds(VUIFade().fadeInTime + 0.1f);
  }
  // Taps `control` and follows the screens it leads through up to `scene`.
  void TapThrough(const std::string& control, const std::vector<std::string>& scenes) {
    Tap(control);
    for (const std::string& s : scenes) {
      ReachScene(s);
      if (HasFailure()) return;
    }
  }
  // The map, as the game opens it with `--scene WorldMap`.
  void OpenTheMap() {
    ASSERT_TRUE(Load("WorldMap"));
    ReachScene("WorldMap");
  }
  bool Shown(const std::string& path) const {
    engine::GameObject* go = UI(path);
    return go && go->activeInHierarchy();
  }
  bool Listed(const std::string& scene) {
    const std::vector<std::string>& list = w->buildList();
    return std::find(list.begin(), list.end(), scene) != list.end();
  }
  static std::string MapLevel(int n) {
    const std::string level = "Level0" + std::to_string(n);
    return std::string(kMap) + "/" + level + "/" + level + "Button";
  }

  // ---- the tutorial's hands: a finger held on a stick or a button across frames ----
  // Puts `finger` on the shown `control` and, for a stick, pushes it `push` UI units off centre.
  void HoldDown(const std::string& control, int finger, glm::vec2 push = glm::vec2(0.0f)) {
    ASSERT_TRUE(Shown(control)) << control << " is not shown";
    const glm::vec3 centre = UI(control)->transform().position();
    held_[finger] = ScreenPoint(centre + glm::vec3(push, 0.0f));
    const std::string id = std::to_string(finger);
    Play({"0 down " + id + " " + At(ScreenPoint(centre)), "1 move " + id + " " + At(held_[finger])}, 2);
  }
  void LetGo(int finger) { Play({"0 up " + std::to_string(finger) + " " + At(held_[finger])}, 1); }
  // Frames, as the player watches the screen, until `seen`; false after `seconds`.
  template <class Seen>
  bool WatchFor(Seen seen, float seconds) {
    for (float t = 0; t < seconds; t += VUIFade::kMaxFrameStep) {
      if (seen()) return true;
      w.Step();
    }
    return seen();
  }
  // A lesson's arena: its posts stand while the lesson holds the player in.
  bool ArenaClosed(const std::string& arena) {
    auto* tuition = engine::FindObjectOfType<TuitionContral>();
    if (!tuition) return false;
    for (const auto& step : tuition->pauseEvents)
      if (step.playerPause && step.playerPause->gameObject().name() == arena)
        return step.playerPause->gameObject().activeSelf();
    return false;
  }
  // The move stick held right until the player stands in `arena`, then let go.
  void WalkInto(const std::string& arena) {
    HoldDown("VUIControl/JoystickA", kMoveFinger, {40.0f, 0.0f});
    EXPECT_TRUE(WatchFor([&] { return ArenaClosed(arena); }, 20.0f)) << arena;
    LetGo(kMoveFinger);
  }
  // One tap of `control`; the lesson it teaches then shows the next control within a second.
  void TapToLearn(const std::string& control, const std::string& taught) {
    Tap(control);
    EXPECT_TRUE(WatchFor([&] { return Shown(taught); }, 1.0f)) << control << " taught nothing";
  }
  static constexpr int kMoveFinger = 1;
  static constexpr int kHandFinger = 2;  // the right thumb: the fire stick or a held button

  // ---- the mission's hands: the fire stick held, and what a player does about the way ahead ----
  // What the soldier has right in front of him on `layer`, within `reach`, at his hip.
  static engine::GameObject* Ahead(const engine::GameObject& soldier, const char* layer, float reach) {
    engine::RaycastHit hit;
    const glm::vec3 hip = soldier.transform().position() + glm::vec3(0.0f, 0.5f, 0.0f);
    if (!engine::Physics::Raycast(hip, glm::vec3(1.0f, 0.0f, 0.0f), hit, reach, engine::LayerMask::GetMask({layer})))
      return nullptr;
    return hit.gameObject();
  }
  // Frames, with the fire stick held by the caller, until `done`; false after `seconds`. The
  // bot answers what it sees as a player would: a crate or barrel that stops the soldier gets
  // a held jump, an enemy too close for the muzzle a step back (A) while the gun keeps firing.
  template <class Done>
  bool Fight(const engine::GameObject& soldier, Done done, float seconds) {
    const glm::vec2 jump = ScreenPointOf("VUIControl/Jump");
    float lastX = soldier.transform().position().x;
    int stopped = 0, busy = 0;
    for (float t = 0; t < seconds; t += VUIFade::kMaxFrameStep) {
      if (done()) return true;
      const float x = soldier.transform().position().x;
      stopped = x - lastX < 0.05f ? stopped + 1 : 0;
      lastX = x;
      if (busy > 0) {
        --busy;
        w.Step();
      } else if (stopped >= 2 && Ahead(soldier, "Ground", 1.0f)) {
        Play({"0 down 3 " + At(jump), "10 up 3 " + At(jump)}, 1);
        busy = 12;
      } else if (Ahead(soldier, "Enemybody", 0.7f)) {
        Play({"0 key A down", "6 key A up"}, 1);
        busy = 7;
      } else {
        w.Step();
      }
    }
    return done();
  }

 private:
  fs::path scratch_;
  int scripts_ = 0;
  std::map<int, glm::vec2> held_;  // where each held finger is
};

TEST_F(CampaignBot, OnAFreshSaveTheTutorialIsPlayedToItsEndItsResultsPayOnceAndTheMapThenOffersTheMissions) {
  OpenTheMap();
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(Shown(MapLevel(1)));
  for (int n = 2; n <= 4; ++n) EXPECT_FALSE(Shown(MapLevel(n))) << n;
  for (const char* entry : {"/ShopEntry", "/BaseEntry"}) EXPECT_FALSE(Shown(std::string(kMap) + entry)) << entry;
  {
    DataSave disk = OnDisk();
    ASSERT_EQ(disk.GetLevels().size(), 1u);
    EXPECT_EQ(disk.GetLevels()[0]->mode, LevelMode::Course);
    EXPECT_FALSE(disk.GetLevels()[0]->pass);
    EXPECT_EQ(disk.GetMoney(), 0);
  }

  Tap(MapLevel(1));
  EXPECT_EQ(UI("VUIControl/Prompt")->transform().localPosition().y, 0.0f) << "the prompt is in view";
  Tap("VUIControl/Prompt/PromptSuitup");
  ReachScene("Loading");
  EXPECT_EQ(Nav::GetNextScene(), std::optional<std::string>("Tuition"));
  ReachScene("Tuition");
  ASSERT_FALSE(HasFailure());
  {
    // Choosing the tutorial decides nothing yet: it is still the one level, not passed.
    DataSave disk = OnDisk();
    ASSERT_EQ(disk.GetLevels().size(), 1u);
    EXPECT_FALSE(disk.GetLevels()[0]->pass);
  }

  // The course, lesson by lesson, with the HUD's sticks and buttons.
  WalkInto("JumpArena");
  HoldDown("VUIControl/Jump", kHandFinger);
  EXPECT_TRUE(WatchFor([&] { return Shown("VUIControl/JoystickB"); }, 3.0f)) << "the held jump taught nothing";
  LetGo(kHandFinger);
  WalkInto("FireArena");
  HoldDown("VUIControl/JoystickB", kHandFinger, {40.0f, 0.0f});
  EXPECT_TRUE(WatchFor([&] { return Shown("VUIControl/Dodge"); }, 25.0f)) << "the scouts were not beaten";
  LetGo(kHandFinger);
  WalkInto("DodgeArena");
  TapToLearn("VUIControl/Dodge", "VUIControl/Reload");
  WalkInto("ReloadArena");
  TapToLearn("VUIControl/Reload", "VUIControl/Skill");
  WalkInto("SkillArena");
  TapToLearn("VUIControl/Skill", "VUIControl/Tips/Go");
  ASSERT_FALSE(HasFailure());
  // On to the flag; the end board follows.
  HoldDown("VUIControl/JoystickA", kMoveFinger, {40.0f, 0.0f});
  EXPECT_TRUE(WatchFor([&] { return UI("VUIControl/EndBroad")->transform().localPosition().y == 0.0f; }, 20.0f))
      << "no end board";
  LetGo(kMoveFinger);
  ASSERT_FALSE(HasFailure());
  const int boardPaid = OnDisk().GetMoney();
  {
    DataSave disk = OnDisk();
    ASSERT_EQ(disk.GetLevels().size(), 1u);
    EXPECT_TRUE(disk.GetLevels()[0]->pass) << "the end board writes the passed tutorial";
  }

  TapThrough("VUIControl/EndBroad/Menu", {"Loading", "MissionEnd"});
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(Shown("VUIControl/Banner/Victory"));
  const int paid = OnDisk().GetMoney();
  EXPECT_GT(paid, boardPaid) << "the results pay the mission";
  ASSERT_EQ(OnDisk().GetLevels().size(), 1u);
  EXPECT_TRUE(OnDisk().GetLevels()[0]->pass) << "the passed tutorial is kept";

  TapThrough("VUIControl/Map", {"WorldMap"});
  ASSERT_FALSE(HasFailure());
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Shown(MapLevel(n))) << n;
  {
    DataSave disk = OnDisk();
    ASSERT_EQ(disk.GetLevels().size(), 4u);
    for (const auto& level : disk.GetLevels()) EXPECT_NE(level->mode, LevelMode::Course);
    EXPECT_EQ(disk.GetMoney(), paid) << "paid once";
  }
}

TEST_F(CampaignBot, AfterTheTutorialTheMapOpensTheBriefingWhereADraggedWeaponIsEquippedAndGoLeadsToTheLevel) {
  PassTheTutorialInTheSave();
  DataCenter::Save().UnlockWeapon("W_Handgun01");
  DataCenter::Save().Save();
  Restart();

  OpenTheMap();
  ASSERT_FALSE(HasFailure());
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Shown(MapLevel(n))) << n;
  Tap(MapLevel(1));
  TapThrough("VUIControl/Prompt/PromptSuitup", {"Loading", "MissionConfirm"});
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(DataCenter::State().GetLevelInfo(), DataCenter::Save().GetLevels()[0])
      << "the briefing keeps the map's own record, so that a pass reaches the list";
  w.StepSeconds(0.6f);  // the panels slide in

  // The second slot, then the owned Mk2 handgun dragged from its list onto it.
  auto* slots = UIComponent<UtilEquipments>("VUIControl/EquipmentWindow/Equipments");
  ASSERT_NE(slots, nullptr);
  const std::string slot2 = "VUIControl/EquipmentWindow/Equipments/" + slots->weapon02Object->name() + "/WeaponBtn2";
  Tap(slot2);
  w.StepSeconds(0.6f);
  const std::string row = std::string(kBriefingRows) + "/W_Handgun01/Icon";
  ASSERT_TRUE(Shown(row));
  DragOnto(row, slot2);
  EXPECT_EQ(OnDisk().GetCharacterEquipInfo(1)->weapon02, "W_Handgun01") << "the drop is saved";

  if (!Listed("Level01")) GTEST_SKIP() << "the first mission's scene is not in the build";
  Tap("VUIControl/Go");
  ReachScene("Loading");
  EXPECT_EQ(Nav::GetNextScene(), std::optional<std::string>("Level01"));
  EXPECT_EQ(DataCenter::State().GetCurrentCharactor(), 1);
  ReachScene("Level01", 20.0f);
  DataSave disk = OnDisk();
  EXPECT_EQ(disk.GetCharacterEquipInfo(1)->weapon02, "W_Handgun01");
  ASSERT_EQ(disk.GetLevels().size(), 4u);
  for (const auto& level : disk.GetLevels()) EXPECT_FALSE(level->pass);
}

// ---- the first mission, played with the HUD's sticks and buttons ----
TEST_F(CampaignBot,
       Level01IsFoughtByTouchesThroughItsFirstWaveItsEndBoardLeadsToResultsThatPayOnceAndTheShopSpendsThePay) {
  // The Mk2 handgun and one step of its attack cost one coin more than the saved money: only
  // the mission's pay lets the shop sell both.
  const WeaponInfo_KRV* mk2 = DataCenter::Conf().GetWeaponInfoByName("W_Handgun01");
  ASSERT_NE(mk2, nullptr);
  const int price = mk2->NWeapon_unlock_level.Cost, upgrade = mk2->NWeapon->UpgradeAttackCost[0];
  const int before = price + upgrade - 1;
  PassTheTutorialInTheSave();
  DataSave& start = DataCenter::Save();
  start.GetLevels()[0]->mode = LevelMode::Survive;  // the map's draw for the first mission
  start.SetMoney(before);
  start.SetCharacterLv(1, 5);            // the Mk2 guns are sold from level 5
  start.UnlockMedal(4001, "ShopVisit");  // the welcome medal's reward stays out of the sums
  start.Save();
  Restart();

  OpenTheMap();
  ASSERT_FALSE(HasFailure());
  Tap(MapLevel(1));
  TapThrough("VUIControl/Prompt/PromptSuitup", {"Loading", "MissionConfirm"});
  ASSERT_FALSE(HasFailure());
  w.StepSeconds(0.6f);  // the panels slide in
  Tap("VUIControl/Go");
  ReachScene("Loading");
  ReachScene("Level01", 20.0f);
  ASSERT_FALSE(HasFailure());
  for (const char* control : {"JoystickA", "JoystickB", "Jump", "Dodge", "Reload", "Pause"})
    EXPECT_TRUE(Shown(std::string("VUIControl/") + control)) << control;
  engine::GameObject* soldier = GameMain::CurrentPlayer.get();
  ASSERT_NE(soldier, nullptr);
  auto* health = soldier->GetComponent<PlayerProperty>();
  ASSERT_NE(health, nullptr);
  // Nothing of the level is looked at (the pictures are tests/screens'): neither the world's
  // camera nor the HUD's draws, which keeps a frame cheap under the sanitizers. The HUD's
  // controls still take their touches.
  engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>()->SetEnabled(false);
  UI("VUICamera")->GetComponent<engine::Camera>()->SetEnabled(false);
  auto label = [this](const std::string& path) {
    auto* text = UIComponent<VUILabel>(path);
    return text ? text->text : std::string("(no " + path + ")");
  };
  auto x = [soldier] { return soldier->transform().position().x; };
  const DataState::MissionTempData& record = DataCenter::State().m_missionTempData;

  // The fire stick held: the gun fires, as the HUD's cartridge counter shows, while the
  // soldier runs on by himself.
  const std::string full = label("VUIControl/WeaponsChange/Ammo/Text");
  const float startX = x();
  HoldDown("VUIControl/JoystickB", kHandFinger, {40.0f, 0.0f});
  w.StepSeconds(0.5f);
  EXPECT_NE(label("VUIControl/WeaponsChange/Ammo/Text"), full) << "the held fire stick fires";
  EXPECT_GT(x(), startX) << "he runs on by himself";

  // The stretch, fought up to the wave encounter, whose warning goes up as its arena closes.
  EXPECT_TRUE(Fight(
      *soldier, [&] { return Shown("VUIControl/Warn") || health->IsDead(); }, 40.0f))
      << "the encounter is not reached; the soldier stands at x " << x();
  ASSERT_FALSE(health->IsDead()) << "the soldier fell on the stretch at x " << x() << " with " << record.emenyKill
                                 << " kills";
  auto* encounter = engine::FindObjectOfType<MissileMiddleScript>();
  ASSERT_NE(encounter, nullptr);
  ASSERT_EQ(encounter->currentEnemysGroupIndex, 0) << "the first wave is sent in";
  EXPECT_NEAR(x(), 45.0f, 10.0f) << "in the arena around x 45";
  const int killsBefore = record.emenyKill;

  // The first wave, fought until the encounter sends the second or none of the first stands.
  const std::vector<engine::Ref<engine::GameObject>> wave = encounter->enemysGroups.at(0).enemys;
  ASSERT_FALSE(wave.empty());
  auto down = [&wave] {
    return static_cast<int>(std::count_if(wave.begin(), wave.end(), [](const engine::Ref<engine::GameObject>& e) {
      auto* p = e ? e->GetComponent<PlayerProperty>() : nullptr;
      return !e || !e->activeSelf() || (p && p->IsDead());
    }));
  };
  const int size = static_cast<int>(wave.size());
  EXPECT_TRUE(Fight(
      *soldier, [&] { return encounter->currentEnemysGroupIndex >= 1 || down() == size || health->IsDead(); }, 15.0f))
      << "the first wave never ends";
  ASSERT_FALSE(health->IsDead()) << "the soldier fell to the first wave (" << down() << " of " << size << " down)";
  EXPECT_GT(down(), 0) << "none of the first wave was shot";
  EXPECT_GE(record.emenyKill - killsBefore, down()) << "the run record counts the first wave's dead";

  // The thumb off the fire stick: the later waves bring the soldier down, and the level's end
  // trigger then puts up the end board.
  LetGo(kHandFinger);
  auto boardUp = [this] { return UI("VUIControl/EndBroad")->transform().localPosition().y == 0.0f; };
  EXPECT_TRUE(WatchFor(boardUp, 90.0f)) << "no end board; the soldier has " << health->CurrentHP << " hit points";
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(health->IsDead());
  const int kills = record.emenyKill;
  EXPECT_EQ(label("VUIControl/EndBroad/KillLable"), std::to_string(kills));
  const std::string coins = label("VUIControl/EndBroad/CoinLabel");
  {
    DataSave disk = OnDisk();
    EXPECT_EQ(disk.GetMoney(), before) << "the board pays nothing itself";
    EXPECT_FALSE(disk.GetLevels()[0]->pass);
  }

  TapThrough("VUIControl/EndBroad/Menu", {"Loading", "MissionEnd"});
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(Shown("VUIControl/Banner/Defeat"));
  EXPECT_EQ(label("VUIControl/Results/KillsText"), std::to_string(kills)) << "the results see the level's kills";
  const int paid = OnDisk().GetMoney();
  EXPECT_EQ(std::to_string(paid - before), coins) << "the results pay the coins the board showed";
  {
    DataSave disk = OnDisk();
    EXPECT_EQ(disk.GetCharacterEquipInfo(1)->emenyKill, kills);
    EXPECT_EQ(disk.GetCharacterEquipInfo(1)->dead, 1);
    EXPECT_FALSE(disk.GetLevels()[0]->pass) << "the lost mission stays open on disk";
  }

  // Back on the map and into the shop: nothing is paid again, and the pay buys and upgrades.
  TapThrough("VUIControl/Map", {"WorldMap"});
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(OnDisk().GetMoney(), paid) << "paid once";
  TapThrough(std::string(kMap) + "/ShopEntry/Shop2", {"Loading", "Shop"});
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(OnDisk().GetMoney(), paid) << "paid once";
  Tap("VUIControl/PanelCharactor1/ClassifyType/CategoryHandgun");
  Tap("VUIControl/PanelCharactor1/Handgun/ScrollObject/W_Handgun01/ItemBtn");
  Tap(std::string(kShopWindow) + "RightBtn/Buy");
  EXPECT_EQ(OnDisk().GetMoney(), paid - price);
  EXPECT_EQ(OnDisk().m_weaponMap.At("W_Handgun01"), "0,0,0,0");
  Tap(std::string(kShopWindow) + "RightBtn/Buy");
  Tap(std::string(kUpgrade) + "BlockSlider1/ADD");
  Tap(std::string(kUpgrade) + "Ok");
  EXPECT_EQ(OnDisk().m_weaponMap.At("W_Handgun01"), "1,0,0,0");
  EXPECT_EQ(OnDisk().GetMoney(), paid - price - upgrade);
  TapThrough("VUIControl/Back", {"WorldMap"});
  EXPECT_EQ(OnDisk().GetLevels().size(), 4u);
}

TEST_F(CampaignBot, TheShopBuysAWeaponAndUpgradesItWithTheSavedMoneyAndBackLeadsToTheMap) {
  PassTheTutorialInTheSave();
  DataCenter::Save().SetMoney(5000);
  DataCenter::Save().SetCharacterLv(1, 5);            // the Mk2 guns are sold from level 5
  DataCenter::Save().UnlockMedal(4001, "ShopVisit");  // the welcome medal's reward stays out of the sums
  DataCenter::Save().Save();
  Restart();

  OpenTheMap();
  ASSERT_FALSE(HasFailure());
  TapThrough(std::string(kMap) + "/ShopEntry/Shop2", {"Loading", "Shop"});
  ASSERT_FALSE(HasFailure());
  Tap("VUIControl/PanelCharactor1/ClassifyType/CategoryHandgun");
  Tap("VUIControl/PanelCharactor1/Handgun/ScrollObject/W_Handgun01/ItemBtn");
  Tap(std::string(kShopWindow) + "RightBtn/Buy");
  {
    DataSave disk = OnDisk();
    EXPECT_EQ(disk.GetMoney(), 2500);
    ASSERT_TRUE(disk.m_weaponMap.Contains("W_Handgun01"));
    EXPECT_EQ(disk.m_weaponMap.At("W_Handgun01"), "0,0,0,0");
  }

  // Buy again opens the upgrade panel: one step of attack, paid by "Ok".
  Tap(std::string(kShopWindow) + "RightBtn/Buy");
  Tap(std::string(kUpgrade) + "BlockSlider1/ADD");
  const int cost = DataCenter::Conf().GetWeaponInfoByName("W_Handgun01")->NWeapon->UpgradeAttackCost[0];
  Tap(std::string(kUpgrade) + "Ok");
  {
    DataSave disk = OnDisk();
    EXPECT_EQ(disk.m_weaponMap.At("W_Handgun01"), "1,0,0,0");
    EXPECT_EQ(disk.GetMoney(), 2500 - cost);
    EXPECT_EQ(disk.GetLevels().size(), 4u) << "the campaign is untouched";
  }

  TapThrough("VUIControl/Back", {"WorldMap"});
  EXPECT_EQ(Nav::HistoryDepth(), 0u);
}

TEST_F(CampaignBot, TheBaseItsMedalsAndStatisticsAreReachedFromTheMapAndLeftByBack) {
  PassTheTutorialInTheSave();
  DataCenter::Save().SetMoney(700);
  DataCenter::Save().Save();
  Restart();
  const std::string campaign = FileText(CampaignFile());

  OpenTheMap();
  ASSERT_FALSE(HasFailure());
  TapThrough(std::string(kMap) + "/BaseEntry/Base2", {"Base"});
  ASSERT_FALSE(HasFailure());
  TapThrough("VUIControl/Panel/Medals", {"Medals"});
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(Shown("VUIControl/Medals/ScrollObject/1/IconGray"));
  TapThrough("VUIControl/Back", {"Base"});
  ASSERT_FALSE(HasFailure());
  TapThrough("VUIControl/Panel/Score", {"Score"});
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(Shown("VUIControl/Name/NameText"));
  TapThrough("VUIControl/Back", {"Base"});
  ASSERT_FALSE(HasFailure());
  TapThrough("VUIControl/Back", {"WorldMap"});
  EXPECT_EQ(Nav::HistoryDepth(), 0u);
  EXPECT_EQ(OnDisk().GetMoney(), 700);
  EXPECT_EQ(OnDisk().GetLevels().size(), 4u);
  EXPECT_EQ(FileText(CampaignFile()), campaign) << "walking through the menus changes no progress";
}

TEST_F(CampaignBot, TheTopBarOpensTheOptionsWithTheirCreditsAndTheBankAndBackLeadsHomeFromEach) {
  PassTheTutorialInTheSave();
  Restart();
  OpenTheMap();
  ASSERT_FALSE(HasFailure());
  auto openMenu = [this] {
    Tap("VUIControl/Attribute/MenuBar/Function");
    w.StepSeconds(0.4f);  // the bar slides out
  };

  openMenu();
  TapThrough("VUIControl/Attribute/MenuBar/Items/Options", {"Options"});
  ASSERT_FALSE(HasFailure());
  TapThrough("VUIControl/Panel/Credits", {"CreditsAndHelp"});
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(Shown("VUIControl/Panel/Credits/Text"));
  TapThrough("VUIControl/Back", {"Options"});
  ASSERT_FALSE(HasFailure());
  // The options screen's "Back" always goes to the map and, like its every way out, leaves
  // "Options" on the history, wherever the player came from.
  TapThrough("VUIControl/Back", {"WorldMap"});
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(Nav::GetLastScene(), std::optional<std::string>("Options"));

  openMenu();
  TapThrough("VUIControl/Attribute/MenuBar/Items/VMarket", {"IAP"});
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(Shown("VUIControl/Crystal/Crystal01/Buy"));
  TapThrough("VUIControl/Back", {"WorldMap"});
  EXPECT_EQ(Nav::GetLastScene(), std::optional<std::string>("IAP")) << "the bank's Back, too, goes to the map";
  EXPECT_EQ(OnDisk().GetLevels().size(), 4u);
}

}  // namespace
