#include "screens/hud/UIEndBroad.h"

#include <algorithm>
#include <string>

#include "audio/AudioSystem_KRV.h"
#include "data/DataCenter.h"
#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "levels/dash/DashLevelSystem.h"
#include "levels/dash/RunItems.h"

namespace {

void Show(VUILabel* label, int value) {
  if (label) label->SetText(std::to_string(value));
}

// The coins a run pays: 5 a kill and 10 for every 200 units of distance (single precision,
// truncated), half as much again with the pay bonus in slot 2 or 3.
int RunCoins(int kills, int distance, bool payBonus) {
  int coins = kills * 5 + static_cast<int>(static_cast<float>(distance) / 200.0f * 10.0f);
  if (payBonus) coins = static_cast<int>(static_cast<float>(coins) * 1.5f);
  return coins;
}

}  // namespace

void UIEndBroad::UpdateLabel() {
  DataSave& save = DataCenter::Save();
  DataState::MissionTempData& run = DataCenter::State().m_missionTempData;
  // A run that ended before the distance started counting still holds the far-away origin's
  // negative distance: it covered nothing, and neither the labels nor the pay may take it.
  const int distance = std::max(run.distance, 0);

  Show(KillLable.get(), run.emenyKill);
  Show(ScoreLabel.get(), run.Score);
  Show(DistanceLabel.get(), distance);

  const bool payBonus = save.GetWeapon02ID() == RunItems::kPayBonus || save.GetWeapon03ID() == RunItems::kPayBonus;
  run.Money = RunCoins(run.emenyKill, distance, payBonus);
  Show(CoinLabel.get(), run.Money);

  // A campaign level (a chosen level, played without the run's controller) ends in the
  // mission's results, which pay this record once and add it to the character: the board does
  // not pay. Paying here as well would pay the kills twice, and a fresh record would leave the
  // results an empty mission; the run's goods are the run's. The best score and distance are
  // kept as after a run, so that the board never shows a best below the score it stamps.
  DashLevelSystem* controller = engine::FindObjectOfType<DashLevelSystem>();
  const bool campaign = !controller && DataCenter::State().GetLevelInfo()->mode != LevelMode::Dash;
  if (!campaign && run.Money > 0) save.SetMoney(save.GetMoney() + run.Money);

  run.Score += distance;
  if (distance > save.GetHighestDistance()) save.SetHighestDistance(distance);
  if (run.Score > save.GetHighestScore()) {
    save.SetHighestScore(run.Score);
    StampSeal();
  } else if (HighestDistanceSeal) {
    HighestDistanceSeal->SetActive(false);
  }
  Show(HighestScoreLabel.get(), save.GetHighestScore());
  if (campaign) {
    save.Save();  // the level's pass, already set, is on disk before the results
    return;
  }

  // The run's controller fits the run gun again when slot 1 changes; a scene without one
  // must not have one summoned.
  if (controller)
    controller->ConsumeItem();
  else
    RunItems::ConsumeItem(save);
  save.Save();
  run.Reset();
}

void UIEndBroad::StampSeal() {
  if (HighestDistanceSeal) {
    HighestDistanceSeal->SetActive(true);
    StartRoutine(PlayStamp());
  }
  if (AudioSystem_KRV* relay = AudioSystem_KRV::Instance()) relay->PlayAudio_KRV(kSealSound);
}

engine::Routine UIEndBroad::PlayStamp() {
  // The frame that slowed the game still advances clips by a whole frame of the old pace, which
  // the sped-up clip would cover to its end at once; from the next frame on the speed makes up
  // for the time scale exactly.
  co_await engine::NextFrame{};
  auto* clips = HighestDistanceSeal ? HighestDistanceSeal->GetComponent<engine::Animation>() : nullptr;
  if (!clips) co_return;
  const float scale = engine::Time::timeScale();
  if (engine::AnimationState* stamp = clips->GetState(kSealClip); stamp && scale > 0.0f) stamp->SetSpeed(1.0f / scale);
  clips->Play(kSealClip);
}

void UIEndBroad::Reflect(engine::TypeInfo<UIEndBroad>& t) {
  t.Field("HighestScoreLabel", &UIEndBroad::HighestScoreLabel, "the best score kept in the save")
      .Field("ScoreLabel", &UIEndBroad::ScoreLabel, "the run's score before its distance is added")
      .Field("KillLable", &UIEndBroad::KillLable, "the run's kills")
      .Field("DistanceLabel", &UIEndBroad::DistanceLabel, "the run's distance")
      .Field("CoinLabel", &UIEndBroad::CoinLabel, "the coins the run paid")
      .Field("HighestDistanceSeal", &UIEndBroad::HighestDistanceSeal,
             "record seal stamped for a new best score, with the clip \"highrecordyinzhang\"");
}
