// The HUD widgets of a level scene, each following the game state and the current player the
// way a run drives them: hearts and the death hand-over, the prompt line, the ammunition
// counter, the item slots, the skill button and the mission progress bar.
#include <gtest/gtest.h>

#include "effects/behaviours/ChangeColor.h"
#include "engine/core/Log.h"
#include "screens/hud/UtilUILevelPrompt.h"
#include "screens/hud/UtilUIMissionProcess.h"
#include "soldier/skills/BufBase.h"
#include "tests/screens/hud/HudFixture.h"
#include "ui_toolkit/controls/VUIButtonSelect.h"
#include "ui_toolkit/sprites/VUIMeshSprite.h"

namespace hud_test {
namespace {

using Calls = std::vector<std::string>;

// Plays the run scene frame by frame and compares what the HUD widgets show with the hit points,
// run record, save and gun behind them. A test puts in the save and level data first, calls
// LoadRun, adjusts the soldier that now exists, and calls Start, which steps the first frame,
// makes the recording state current and waits out the fade-in. After that a change to the game
// state shows only once frames are stepped. Sounds gather in relay->calls, so it is cleared just
// before an action whose sounds are checked.
class HudWidgets : public HudTest {
 protected:
  // Which of the bar's eight hearts show.
  std::vector<bool> Hearts() const {
    std::vector<bool> shown;
    // Active is false for a missing object too, so a heart absent from the scene reads the same as
    // a hidden one.
    for (int i = 0; i < 8; ++i) shown.push_back(Active("VUIControl/BloodBar/Hearts/Heart" + std::to_string(i)));
    return shown;
  }
  // FirstOf(3) gives three true and five false. The index is unchecked, so n has to stay within 0
  // to 8.
  static std::vector<bool> FirstOf(int n) {
    std::vector<bool> shown(8, false);
    for (int i = 0; i < n; ++i) shown[static_cast<size_t>(i)] = true;
    return shown;
  }
  std::string Frame(const std::string& path) const {
    VUIMeshSprite* sprite = UIComponent<VUIMeshSprite>(path);
    // A missing sprite gives a text with its path, so the comparison fails with a readable message
    // instead of dereferencing null.
    return sprite ? sprite->frameName : "(no sprite " + path + ")";
  }
};

TEST_F(HudWidgets, HeartsFollowTheHitPointsAndOnlyAFallHurts) {
  LoadRun();
  Player()->MaxHP = 5;
  // The two values differ so that the test tells them apart: three hearts are expected, so they
  // count CurrentHP and not MaxHP.
  Player()->CurrentHP = 3;
  Start();
  EXPECT_EQ(Hearts(), FirstOf(3));
  // The first drawing of the hearts must not pass for a hit.
  EXPECT_FALSE(Active("VUIControl/BloodBar/HitCover"));

  relay->calls.clear();
  Player()->LostHp(1);
  w.Step();
  EXPECT_EQ(Hearts(), FirstOf(2));
  EXPECT_EQ(relay->calls, Calls{"play Vox_Scout_hurt"});
  EXPECT_TRUE(Active("VUIControl/BloodBar/HitCover"));
  EXPECT_TRUE(engine::GameObject::Find("Player")->GetComponentInChildren<ChangeColor>()->IsChange);
  // The hit points stay at 2 for these frames. The hurt belongs to the change, not to being below
  // the maximum.
  w.Step(5);
  EXPECT_EQ(relay->calls.size(), 1u) << "one hit, one hurt";

  // A health pick-up (or a revive) redraws the hearts without the hurt effects.
  relay->calls.clear();
  Player()->CurrentHP = 5;
  w.Step();
  EXPECT_EQ(Hearts(), FirstOf(5));
  EXPECT_TRUE(relay->calls.empty());
}

TEST_F(HudWidgets, DeathHandsTheLevelEndOverOnceAndTheBoardPaysOnce) {
  DataCenter::Save().SetMoney(100);
  LoadRun();
  Player()->CurrentHP = 1;
  Start();
  DataCenter::State().m_missionTempData.emenyKill = 4;

  relay->calls.clear();
  Player()->LostHp(1);
  w.Step();
  EXPECT_EQ(Hearts(), FirstOf(0));
  // The hurt sound is started by the fall itself and then stopped in the same frame, so that the
  // death voice follows it. The order of the calls is part of the check.
  EXPECT_EQ(relay->calls, (Calls{"play Vox_Scout_hurt", "stop Vox_Scout_hurt", "play Vox_Scout_death"}));
  ASSERT_TRUE(LevelEnd()->isActive);

  // Another change while dead voices the death again; the countdown goes on undisturbed.
  w.Step(59);
  EXPECT_TRUE(Active("VUIControl/Block")) << "the play controls are covered while the level ends";
  const float counted = LevelEnd()->Current;
  relay->calls.clear();
  // Writing the field goes round LostHp, so the HUD has to notice the fall from 0 to -4 by itself.
  Player()->CurrentHP = -4;
  w.Step();
  EXPECT_EQ(relay->calls, (Calls{"play Vox_Scout_hurt", "stop Vox_Scout_hurt", "play Vox_Scout_death"}));
  // A countdown restarted by the second death would have dropped below the value noted before it.
  EXPECT_GT(LevelEnd()->Current, counted);

  // The frame that took the hit is not counted. Since then 59 + 1 frames have passed, and about
  // 121 more bring the sum to 181, which is 3 s at 60 frames a second with a frame of slack.
  const int frames = 60 + StepUntilBoard(200);
  EXPECT_NEAR(frames, 181, 1) << "the board opens 3 s after the death";
  EXPECT_FALSE(Active("VUIControl/MISSION-COMPLETE")) << "a run is never passed";
  // The 4 kills pay 5 coins each, so 100 + 20 = 120. The same sum two seconds later shows that the
  // open board does not pay again.
  EXPECT_EQ(DataCenter::Save().GetMoney(), 120);
  w.Step(120);
  EXPECT_EQ(DataCenter::Save().GetMoney(), 120);
  EXPECT_FALSE(LevelEnd()->isActive);
}

TEST_F(HudWidgets, PromptShowsTheRunsDistanceRefreshedOncePerSecond) {
  LoadRun();
  Start();
  DataState::MissionTempData& run = DataCenter::State().m_missionTempData;
  run.distance = -999000;  // the origin is still far ahead
  // Slightly more than a second, so that at least one refresh has seen the new distance. A
  // negative distance is shown as 0.
  w.Step(62);
  EXPECT_EQ(Text("VUIControl/Prompt/Text"), "0M");

  run.distance = 1532;
  int frames = 0;
  // Stepping until the text changes finds the frame of the refresh. The counts below start from
  // that frame, whatever the phase was before.
  while (Text("VUIControl/Prompt/Text") != "1532M" && frames < 70) {
    w.Step();
    ++frames;
  }
  EXPECT_LE(frames, 61);
  run.distance = 1600;
  // 58 frames after a refresh the next one is still due; 3 more make 61, just past the second.
  w.Step(58);
  EXPECT_EQ(Text("VUIControl/Prompt/Text"), "1532M") << "refreshed once a second, not every frame";
  w.Step(3);
  EXPECT_EQ(Text("VUIControl/Prompt/Text"), "1600M");
}

TEST_F(HudWidgets, PromptInAMissionShowsWhatItsModeSays) {
  auto level = std::make_shared<LevelInfo>();
  level->mode = LevelMode::Survive;
  // The level has to be set before the scene loads, because the prompt's mode is checked as it
  // stands after Start.
  DataCenter::State().SetLevelInfo(level);
  LoadRun();
  Start();
  auto* prompt = UIComponent<UtilUILevelPrompt>("VUIControl/Prompt");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->mode, UtilUILevelPrompt::Mode::Score) << "only the run switches to the distance";
  DataState::MissionTempData& run = DataCenter::State().m_missionTempData;
  struct Case {
    UtilUILevelPrompt::Mode mode;
    int wave, score, distance;
    const char* shown;
  };
  // The wave is shown as what is left of 20: wave 3 gives 20 - 3 = 17, hence 17/20. The unused
  // fields are 0, so a mode reading the wrong one would show a different text.
  for (const Case& c :
       {Case{UtilUILevelPrompt::Mode::Time, 3, 0, 0, "17/20"}, Case{UtilUILevelPrompt::Mode::Score, 0, 250, 0, "250"},
        Case{UtilUILevelPrompt::Mode::Distance, 0, 0, 0, "0M"},
        Case{UtilUILevelPrompt::Mode::Distance, 0, 0, 77, "77M"}}) {
    prompt->mode = c.mode;
    run.wave = c.wave;
    run.Score = c.score;
    run.distance = c.distance;
    // One frame more than a second, so each case gets a refresh after its values were set.
    w.Step(61);
    EXPECT_EQ(Text("VUIControl/Prompt/Text"), c.shown);
  }
}

TEST_F(HudWidgets, AmmoCounterFollowsTheMagazineAndItsReload) {
  DataCenter::Save().SetWeapon01ID(1007);
  LoadRun();
  Start();
  EXPECT_EQ(Frame("VUIControl/WeaponsChange/Icon"), "icon_gun_rifle_4mini");
  EXPECT_TRUE(UIComponent<VUIButtonSelect>("VUIControl/WeaponsChange/Weapon1")->IsSelected());
  EXPECT_FALSE(UIComponent<VUIButtonSelect>("VUIControl/WeaponsChange/Weapon2")->IsSelected());

  BulletEmitter* gun = Player()->emitters[0].get();
  gun->maxAmmo = 45;
  gun->currentAmmo = 30;
  // Four frames cover one refresh wherever the counter stands in its cycle.
  w.Step(4);
  EXPECT_EQ(Text("VUIControl/WeaponsChange/Ammo/Text"), "30/45");
  // Refreshed every 4th frame: a change shows within four frames, not at once.
  gun->currentAmmo = 29;
  w.Step();
  EXPECT_EQ(Text("VUIControl/WeaponsChange/Ammo/Text"), "30/45");
  // With the single frame above this makes the full four, so the refresh must have come by now.
  w.Step(3);
  EXPECT_EQ(Text("VUIControl/WeaponsChange/Ammo/Text"), "29/45");

  // A reload refills the magazine half a second later; the counter shows it then.
  gun->currentAmmo = 12;
  w.Step(4);
  gun->reload();
  // Eight frames hold two refreshes, yet the count is still 12: the counter shows the real
  // magazine, not the reload under way. The further 0.5 s take the time past the refill and the
  // next refresh.
  w.Step(8);
  EXPECT_EQ(Text("VUIControl/WeaponsChange/Ammo/Text"), "12/45");
  w.StepSeconds(0.5f);
  EXPECT_EQ(Text("VUIControl/WeaponsChange/Ammo/Text"), "45/45");

  // The gun-slot switch the scene may bind: slot 2's icon and button, and back.
  engine::GameObject* widget = UI("VUIControl/WeaponsChange");
  // The message takes effect at once; no frame is stepped before the checks.
  widget->SendMessage("ChangeWeapon");
  EXPECT_EQ(Frame("VUIControl/WeaponsChange/Icon"), "icon_gun_rifle_4mini");  // the template's slot-2 icon
  EXPECT_TRUE(UIComponent<VUIButtonSelect>("VUIControl/WeaponsChange/Weapon2")->IsSelected());
  EXPECT_FALSE(UIComponent<VUIButtonSelect>("VUIControl/WeaponsChange/Weapon1")->IsSelected());
  widget->SendMessage("ChangeWeapon");
  EXPECT_TRUE(UIComponent<VUIButtonSelect>("VUIControl/WeaponsChange/Weapon1")->IsSelected());
}

TEST_F(HudWidgets, SlotOneGunPicksTheMiniIcon) {
  for (auto [gun, icon] : {std::pair{1002, "icon_gun_smg_2mini"}, std::pair{1008, "icon_gun_smg_3mini"}}) {
    DataCenter::Reset();
    // The gun goes into the save before the scene is loaded, and the reset comes first so that it
    // does not undo this.
    DataCenter::Save().SetWeapon01ID(gun);
    LoadRun();
    Start();
    EXPECT_EQ(Frame("VUIControl/WeaponsChange/Icon"), icon) << gun;
  }
}

TEST_F(HudWidgets, ItemSlotsShowTheCarriedItemsAndHideTheOthers) {
  // The equipment record is dereferenced unchecked on the next line, so the character is unlocked
  // first.
  if (!DataCenter::Save().IsCharacterUnlock(1)) DataCenter::Save().UnlockCharacter(1);
  CharacterEquipInfo& equip = *DataCenter::Save().GetCharacterEquipInfo(1);
  equip.item02 = "I_HealthS";
  equip.item03 = "I_Unknown";
  ItemInfo health;
  health.name = "I_HealthS";
  // The icon differs from the item's name on purpose: the slot has to take its frame from this
  // field.
  health.icon = "Icon_Item_HealthL";
  DataCenter::Conf().m_itemInfoMapByName.Set("I_HealthS", health);
  // The capture has to be in place before the scene loads, or an error logged during the set-up
  // would be missed.
  engine::LogCapture log;
  LoadRun();
  Start();
  EXPECT_FALSE(Active("VUIControl/Items/Item01"));
  EXPECT_TRUE(Active("VUIControl/Items/Item02/Icon"));
  EXPECT_EQ(Frame("VUIControl/Items/Item02/Icon"), "Icon_Item_HealthL");
  EXPECT_FALSE(Active("VUIControl/Items/Item03")) << "an item the tables do not know shows nothing";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "I_Unknown"));
}

TEST_F(HudWidgets, SkillButtonStartsTheSkillOncePerChargeAndNotWhileCoolingDown) {
  LoadRun();
  Start();
  EXPECT_EQ(Text("VUIControl/Skill/Text"), "0");
  // The mission set-up attaches the skill once the level runs.
  auto* skill = engine::GameObject::Find("Player")->AddComponent<BufBase>();
  // Two charges, each running 1 s, with 2 s between starts.
  skill->nums = 2;
  skill->LastTime = 1.0f;
  skill->CordDownTime = 2.0f;
  w.Step();
  EXPECT_EQ(Text("VUIControl/Skill/Text"), "2");

  Click("VUIControl/Skill");
  EXPECT_TRUE(skill->isActive);
  EXPECT_EQ(skill->nums, 1);
  EXPECT_EQ(Text("VUIControl/Skill/Text"), "1");
  // The skill ended at 1 s, but 1.2 s is still inside the 2 s cool-down, so the next click must
  // cost no charge.
  w.StepSeconds(1.2f);
  EXPECT_FALSE(skill->isActive) << "the skill ran its time";
  Click("VUIControl/Skill");
  EXPECT_EQ(skill->nums, 1) << "still cooling down";
  EXPECT_FALSE(skill->isActive);

  // About 2.2 s have now passed since the first start. A cool-down counted from the skill's end
  // would last until 3 s and refuse this click.
  w.StepSeconds(1.0f);
  Click("VUIControl/Skill");
  EXPECT_TRUE(skill->isActive);
  EXPECT_EQ(skill->nums, 0);
  EXPECT_EQ(Text("VUIControl/Skill/Text"), "0");
  // The cool-down is over again, so only the empty count can refuse the last click.
  w.StepSeconds(2.2f);
  Click("VUIControl/Skill");
  EXPECT_FALSE(skill->isActive) << "no charges left";

  // The clicks go on up to the run UI as well.
  int clicks = 0;
  // Four clicks are expected here, although only two of them started the skill: a refused click is
  // passed on as well.
  for (const auto& [name, code] : state.events) clicks += name == "Skill" && code == 3;
  EXPECT_EQ(clicks, 4);
}

TEST_F(HudWidgets, ProgressBarPlacesThePlayerAlongItsRange) {
  LoadRun();
  // The run UI sends the soldier running while its input is open: closed, he stays where he
  // is put.
  Level()->InputClose = true;
  Start();
  auto* bar = UIComponent<UtilUIMissionProcess>("VUIControl/MissionProcess");
  ASSERT_NE(bar, nullptr);
  engine::GameObject* player = engine::GameObject::Find("Player");
  // Position 50 gives 30, or 0.6 a unit. At that rate 250 would give 150, but the marker is held
  // at 120, and -10 is held at 0.
  for (auto [x, marker] : {std::pair{50.0f, 30.0f}, std::pair{-10.0f, 0.0f}, std::pair{250.0f, 120.0f}}) {
    player->transform().SetPosition({x, 0.0f, 0.0f});
    w.Step();
    EXPECT_NEAR(UI("VUIControl/MissionProcess/PlayerPoint")->transform().localPosition().x, marker, 0.05f) << x;
  }
}

TEST_F(HudWidgets, ProgressBarShowsTheBossOnlyInTheBossModes) {
  auto level = std::make_shared<LevelInfo>();
  // The state shares this object, so the mode changes below reach the bar without setting the
  // level again.
  DataCenter::State().SetLevelInfo(level);
  LoadRun();
  Start();
  auto* bar = UIComponent<UtilUIMissionProcess>("VUIControl/MissionProcess");
  ASSERT_NE(bar, nullptr);
  bar->Range = {0.0f, 300.0f};

  level->mode = LevelMode::Survive2;
  bar->Initial({}, 260.0f, 0.0f);
  EXPECT_TRUE(Active("VUIControl/MissionProcess/BossPoint"));
  // 260 of the range's 300 on a bar 120 long: 260 / 300 * 120 = 104.
  EXPECT_NEAR(UI("VUIControl/MissionProcess/BossPoint")->transform().localPosition().x, 104.0f, 1e-3f);
  EXPECT_FALSE(Active("VUIControl/MissionProcess/EndPoint"));

  level->mode = LevelMode::Survive;
  // Shown again by hand, so that the check below proves that Initial leaves the end marker alone
  // outside the boss modes.
  UI("VUIControl/MissionProcess/EndPoint")->SetActive(true);
  bar->Initial({}, 260.0f, 0.0f);
  EXPECT_FALSE(Active("VUIControl/MissionProcess/BossPoint"));
  EXPECT_TRUE(Active("VUIControl/MissionProcess/EndPoint"));
}

}  // namespace
}  // namespace hud_test
