/*
 * Pays out a finished mission and presents the outcome. Start drives it all: Settle turns the run
 * record into results and adds experience and money, ExpForShow converts the new experience into
 * levels, and the bars and labels are filled from the updated character record. Statistics follow,
 * then the run is marked as settled and the save is written, so one write covers the whole payout.
 * The mark in the shared run record is what makes a second opening skip every payment. After
 * Start, HandleEvent turns button presses into scene changes.
 */
#include "screens/results/UIMissionEnd.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "screens/briefing/CharacterBars.h"
#include "screens/briefing/CharacterModel.h"
#include "screens/frame/ScreenTools.h"
#include "screens/frame/UtilUIUpdateAttribute.h"

namespace {

using Settlement = DataState::MissionTempData::Settlement;

// The campaign's reward arithmetic is single precision: the count as a float times the
// constant's nearest float, truncated toward zero (100 x 2.1 gives 209).
int32_t Scaled(int32_t count, float factor) { return static_cast<int32_t>(static_cast<float>(count) * factor); }

// On a win this share of the level's full reward is added to what was collected, and Settle caps
// the sum at the full reward.
constexpr float kRewardShare = 0.9f;
constexpr float kScorePerExp = 2.1f;
constexpr int32_t kScorePerKill = 5;

// The reward row of a character level; none (logged) when the table has no such level.
const Mission_Level_KRV* RewardRow(int level) {
  const auto& rows = DataCenter::Conf().m_MissionlevelTypeInfoMap;
  if (const Mission_Level_KRV* row = rows.Find(level)) return row;
  engine::Log::Error("No mission reward for character level " + std::to_string(level) +
                     "; the mission pays what was collected");
  return nullptr;
}

const CharacterInfo_KRV* CharacterRow(int index) {
  const auto& rows = DataCenter::Conf().m_characterInfoMap;
  const std::shared_ptr<CharacterInfo_KRV>* row = rows.Find(index);
  // The map entry, the pointer it holds and NData are all tested here, so callers may use NData
  // without testing it again.
  if (row && *row && (*row)->NData) return row->get();
  engine::Log::Error("No character table row for character " + std::to_string(index));
  return nullptr;
}

// The levels the character table describes, capped at the game's top level.
int HighestLevel(const CharacterInfo_KRV& row) {
  const auto& n = *row.NData;
  // A level counts when it has both an experience need and hit points: with 45 needs and 40 hit
  // point entries the result is 40. The cast gives all three values one type, which std::min over
  // a list requires.
  return static_cast<int>(std::min({static_cast<size_t>(UIMissionEnd::kTopLevel), n.levelNeedExp.size(), n.Hp.size()}));
}

// What level `lv` needs to be left, or nothing when the table does not describe it.
std::optional<int32_t> NeedOf(const CharacterInfo_KRV& row, int lv) {
  const auto& needs = row.NData->levelNeedExp;
  // Levels start at 1 and the table at index 0. The test for lv below 1 is needed because 0 would
  // pass the size test and then index before the first entry.
  if (lv < 1 || static_cast<size_t>(lv) > needs.size()) return std::nullopt;
  return needs[static_cast<size_t>(lv - 1)];
}

bool IsBossLevel(LevelMode mode) { return mode == LevelMode::Survive2 || mode == LevelMode::Defence2; }

void Show(VUILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

// The mission's share of a lifetime statistic.
void AddStatistics(CharacterEquipInfo& c, const DataState::MissionTempData& run, const Settlement& s, LevelMode mode) {
  // The cast drops any fraction, so the total grows by whole units, which the statistics screen
  // formats as seconds.
  c.totalTime += static_cast<int>(run.Time);
  if (s.pass) ++c.mainMissionComplete;
  if (!s.pass) ++c.dead;
  c.emenyKill += run.emenyKill;
  c.weaponKnifeKill += run.weaponKnifeKill;
  c.weaponHandgunKill += run.weaponHandgunKill;
  c.weaponAssaultRifleKill += run.weaponAssaultRifleKill;
  c.weaponRPGKill += run.weaponRPGKill;
  c.weaponShotgunKill += run.weaponShotgunKill;
  c.weaponSubmachineGunKill += run.weaponSubmachineGunKill;
  c.weaponSniperKill += run.weaponSniperKill;
  if (s.pass && IsBossLevel(mode)) ++c.bossKill;
  c.healthPack += run.healthPack;
  c.moneyPack += run.moneyPack;
  // The distance is a random draw for each settled mission, not a value from the run record.
  c.distanceWalked += engine::Random::Range(160, 240);
  // This replaces the earlier figure, so the field holds the accuracy of the mission settled last.
  c.averageAccuracy = s.accuracy;
  // The best mission score is kept: 300 after a 450 leaves 450.
  c.score = std::max(s.score, c.score);
}

}  // namespace

void UIMissionEnd::Start() {
  MakeMenuAudioIfMissing(kAudioObjectName);
  AttachToRoot();
  FadeIn();

  DataState& state = DataCenter::State();
  const std::shared_ptr<LevelInfo> level = state.GetLevelInfo();
  DataState::MissionTempData& run = state.m_missionTempData;
  const int character = state.GetCurrentCharactor();
  // A record already settled is shown as it was and pays nothing more.
  const bool settledBefore = run.settled.has_value();
  // The level's own pass flag is read for an unsettled record; a settled one brings its outcome
  // along, so the level is not dereferenced then.
  const bool pass = settledBefore ? run.settled->pass : level->pass;

  if (pass) {
    if (m_victoryObj) m_victoryObj->SetActive(true);
  } else {
    // Counted for an unsettled defeat, so opening the screen again does not add another.
    if (!settledBefore) ++state.deadTime;
    if (m_loseObj) SetActiveRecursively(*m_loseObj, true);
  }

  // Settle has side effects on the save and the run record, so it must not run for a record that
  // is already settled.
  const Settlement results = settledBefore ? *run.settled : Settle(character, pass);
  m_missionExp = results.exp;
  m_missionKills = results.kills;
  m_missionScore = results.score;
  m_missionMoney = results.money;
  m_missionAccuracy = results.accuracy;

  CreatePlayerModel(character);
  // Levelling has to come after Settle, which adds the experience, and before the bars, which read
  // the level and the remaining experience from the character record.
  if (!settledBefore) ExpForShow();
  UpdateLvBar(character);
  UpdateHpBar(character);
  UpdateSpeedBar(character);
  ShowResults(results);

  if (settledBefore) return;
  if (CharacterEquipInfo* info = DataCenter::Save().GetCharacterEquipInfo(character))
    AddStatistics(*info, run, results, level->mode);
  // Storing the results marks the run as settled. It comes after the statistics are added and
  // before the save is written.
  run.settled = results;
  DataCenter::Save().Save();
}

Settlement UIMissionEnd::Settle(int character, bool pass) {
  DataSave& save = DataCenter::Save();
  DataState::MissionTempData& run = DataCenter::State().m_missionTempData;
  CharacterEquipInfo* info = save.GetCharacterEquipInfo(character);
  if (!info)
    engine::Log::Error("No record of character " + std::to_string(character) +
                       "; the mission adds no experience or statistics to him");

  Settlement s;
  s.pass = pass;
  s.kills = run.emenyKill;
  if (pass) {
    // The reward row is chosen by the level the character had during the mission, since ExpForShow
    // raises it later. Without a character record or a row, the collected experience and money
    // stand as they are.
    const Mission_Level_KRV* row = info ? RewardRow(info->lv) : nullptr;
    if (row) {
      // With a full reward of 1000 the share is 900: 50 collected gives 950, while 200 collected
      // would give 1100 and is capped at 1000. Money follows the same rule.
      s.exp = std::min(run.Exp + Scaled(row->NData.Exp, kRewardShare), row->NData.Exp);
      run.Money = std::min(run.Money + Scaled(row->NData.Money, kRewardShare), row->NData.Money);
    } else {
      s.exp = run.Exp;
    }
    // 20 kills and 100 experience give 20 x 5 + 209 = 309. A defeat scores the kills alone.
    s.score = s.kills * kScorePerKill + Scaled(s.exp, kScorePerExp);
  } else {
    s.score = s.kills * kScorePerKill;
  }
  // Collected money is paid after a defeat too. After a win run.Money already holds the capped
  // sum.
  s.money = run.Money;
  // Accuracy is drawn at random here. Keeping it in the settlement is what lets a reopened screen
  // show the same percentage.
  s.accuracy = engine::Random::Range(50, 100);
  run.accuracy = s.accuracy;
  // The run record gets a higher score than the label shows: 309 with an accuracy of 80 is stored
  // as 309 + 160 = 469.
  run.Score = s.score + 2 * s.accuracy;

  // Experience needs a character record, but the money below is paid to the balance without one.
  if (info) info->exp += s.exp;
  save.SetMoney(save.GetMoney() + s.money);
  return s;
}

void UIMissionEnd::ShowResults(const Settlement& s) {
  Show(m_missionExpText.get(), std::to_string(s.exp));
  Show(m_missionKillsText.get(), std::to_string(s.kills));
  Show(m_missionScoreText.get(), std::to_string(s.score));
  Show(m_missionMoneyText.get(), std::to_string(s.money));
  Show(m_missionAccuracyText.get(), std::to_string(s.accuracy) + "%");
}

void UIMissionEnd::ExpForShow() {
  const int character = DataCenter::State().GetCurrentCharactor();
  CharacterEquipInfo* info = DataCenter::Save().GetCharacterEquipInfo(character);
  const CharacterInfo_KRV* row = info ? CharacterRow(character) : nullptr;
  if (!row) return;
  // The remainder is worked out in a local copy, while the level is written to the record at each
  // step. With needs of 100, 200 and 300, a level 1 character with 350 experience goes to 250 at
  // level 2, then to 50 at level 3, and 50 is stored.
  int32_t exp = info->exp;
  int lv = info->lv;
  const int top = HighestLevel(*row);
  while (lv < top) {
    const std::optional<int32_t> need = NeedOf(*row, lv);
    if (!need) return;
    // Meeting the need exactly does not raise the level: 100 of 100 stays at this level with a
    // full bar.
    if (exp <= *need) {
      info->exp = exp;
      return;
    }
    exp -= *need;
    info->lv = ++lv;
  }
  // At the top the experience stays as the mission left it.
}

void UIMissionEnd::CreatePlayerModel(int charactorIndex) {
  m_player = character_model::Create(CharaterObjects, charactorIndex, m_charactorUIShow.get());
}

engine::GameObject* UIMissionEnd::Bar(const char* name) const {
  // The result may be null when the scene lacks the bar, so each bar method tests it before
  // drawing.
  return FindUI(std::string("VUIControl/CharacterDetails/Content/Content/") + name);
}

void UIMissionEnd::UpdateLvBar(int index) {
  const CharacterEquipInfo* info = DataCenter::Save().GetCharacterEquipInfo(index);
  const CharacterInfo_KRV* row = info ? CharacterRow(index) : nullptr;
  engine::GameObject* bar = Bar("ExpBar");
  if (!row || !bar) return;
  const std::optional<int32_t> need = NeedOf(*row, info->lv);
  if (!need) {
    engine::Log::Error("The character table does not describe level " + std::to_string(info->lv));
    return;
  }
  // The bar shows experience as a share of the level's need: 50 of 200 on a bar 200 wide gives a
  // width of 50, which is below kRightCapFrom and so has no right cap. No experience gives width 0
  // and hides the left cap as well.
  character_bars::SetWidth(
      *bar, character_bars::FullWidth(*bar) * static_cast<float>(info->exp) / static_cast<float>(*need), kRightCapFrom);
  if (engine::Transform* t = bar->transform().Find("LevelText"))
    Show(t->gameObject().GetComponent<VUILabel>(), "LV." + std::to_string(info->lv));
  if (engine::Transform* t = bar->transform().Find("ExpText"))
    Show(t->gameObject().GetComponent<VUILabel>(), std::to_string(info->exp) + " /" + std::to_string(*need));
}

void UIMissionEnd::UpdateHpBar(int index) {
  static constexpr float kFullHp = 13728.0f;
  const CharacterEquipInfo* info = DataCenter::Save().GetCharacterEquipInfo(index);
  const CharacterInfo_KRV* row = info ? CharacterRow(index) : nullptr;
  engine::GameObject* bar = Bar("HpBar");
  if (!row || !bar) return;
  const auto& hp = row->NData->Hp;
  // Level 1 reads index 0, so 0 must be turned away before the subtraction below.
  if (info->lv < 1 || static_cast<size_t>(info->lv) > hp.size()) {
    engine::Log::Error("The character table has no hit points for level " + std::to_string(info->lv));
    return;
  }
  // Hit points are measured against a fixed full value rather than the character's own maximum:
  // 6864 fills half the bar.
  character_bars::SetWidth(
      *bar, character_bars::FullWidth(*bar) * static_cast<float>(hp[static_cast<size_t>(info->lv - 1)]) / kFullHp,
      kRightCapFrom);
}

void UIMissionEnd::UpdateSpeedBar(int index) {
  static constexpr float kFullSpeed = 10.0f;
  const CharacterInfo_KRV* row = CharacterRow(index);
  engine::GameObject* bar = Bar("SpeedBar");
  if (!row || !bar) return;
  // Speed comes from the character row and does not depend on level; a MoveSpeed of 5 fills half
  // the bar.
  character_bars::SetWidth(*bar, character_bars::FullWidth(*bar) * row->DData.MoveSpeed / kFullSpeed, kRightCapFrom);
}

void UIMissionEnd::HandleEvent(VUIControl* control, int32_t eventType, float, float, engine::Object*) {
  const std::string& name = NameOf(control);
  const char* sound = kClickSound;
  if (name == "CharactorUIShowMove") {
    return;
  } else if (name == "Map" && eventType == kClick) {
    SwitchScene("WorldMap");
  } else if (name == "Back" && eventType == kClick) {
    SwitchScene("WorldMap");
    sound = kBackSound;
  } else if (name == "Function" && HandleTopBarMenu(control, eventType, UIBlockObj.get(), kSlipInThenOut)) {
    return;  // the top bar menu plays its own click
  } else if (const char* scene = TopBarScene(name); scene && eventType == kClick) {
    // Back from there leads to the briefing.
    if (SwitchScene(scene)) UtilUIUpdateAttribute::SetLastScene("MissionConfirm");
  } else if ((name == "Achievements" || name == "Rank") && eventType == kClick) {
    // Nothing behind these; the press still sounds.
  } else {
    // Anything not matched above, including other event types of the named buttons, ends here
    // without a sound.
    return;
  }
  PlayMenuSound(sound);
}

bool UIMissionEnd::SwitchScene(const std::string& scene) {
  // Any scene whose name contains "Level" anywhere goes through the loading screen.
  const bool throughLoading = scene == "Shop" || scene == "MissionConfirm" || scene.find("Level") != std::string::npos;
  if (!(throughLoading ? FadeThroughLoading(scene) : FadeStraight(scene))) return false;
  // The history is touched after the fade was accepted, so a refused scene leaves it unchanged.
  // For top bar pages HandleEvent adds "MissionConfirm" after this entry, which is why the order
  // of the two calls matters.
  UtilUIUpdateAttribute::SetLastScene("WorldMap");
  return true;
}

void UIMissionEnd::Reflect(engine::TypeInfo<UIMissionEnd>& t) {
  t.Field("UIBlockObj", &UIMissionEnd::UIBlockObj, "shown while the top bar menu is open")
      .Field("m_charactorUIShow", &UIMissionEnd::m_charactorUIShow, "the preview stage")
      .Field("m_victoryObj", &UIMissionEnd::m_victoryObj, "the victory banner")
      .Field("m_loseObj", &UIMissionEnd::m_loseObj, "the defeat banner")
      .Field("m_missionExpText", &UIMissionEnd::m_missionExpText)
      .Field("m_missionExpTitle", &UIMissionEnd::m_missionExpTitle)
      .Field("m_missionKillsText", &UIMissionEnd::m_missionKillsText)
      .Field("m_missionKillsTitle", &UIMissionEnd::m_missionKillsTitle)
      .Field("m_missionScoreText", &UIMissionEnd::m_missionScoreText)
      .Field("m_missionScoreTitle", &UIMissionEnd::m_missionScoreTitle)
      .Field("m_missionMoneyText", &UIMissionEnd::m_missionMoneyText)
      .Field("m_missionMoneyTitle", &UIMissionEnd::m_missionMoneyTitle)
      .Field("m_missionAccuracyText", &UIMissionEnd::m_missionAccuracyText)
      .Field("CharaterObjects", &UIMissionEnd::CharaterObjects, "the four character templates, character 1 first");
}
