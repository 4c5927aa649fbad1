#pragma once
// The board that closes a run (and a mission level): the run's kills, score and distance, the
// coins it pays into the saved money, the best distance and best score kept in the save, a
// record seal stamped for a new best score; the one-run goods are used up and the save written.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "ui_toolkit/text/VUILabel.h"

class UIEndBroad : public engine::Component {
 public:
  static constexpr const char* kSealClip = "highrecordyinzhang";
  static constexpr const char* kSealSound = "UI_stamp";

  engine::Ref<VUILabel> HighestScoreLabel;
  engine::Ref<VUILabel> ScoreLabel;
  engine::Ref<VUILabel> KillLable;
  engine::Ref<VUILabel> DistanceLabel;
  engine::Ref<VUILabel> CoinLabel;
  // The record seal, with a clip player holding the clip "highrecordyinzhang".
  engine::Ref<engine::GameObject> HighestDistanceSeal;

  // Works out and shows the payout and the records of the run that just ended, then starts a
  // fresh run record. Called once per run, when the board is shown. At the end of a campaign
  // level it only shows the record, which the results screen then pays.
  void UpdateLabel();

  static void Reflect(engine::TypeInfo<UIEndBroad>& t);

 private:
  // Stamps the seal at the speed of real time, whatever the game's time scale.
  void StampSeal();
  engine::Routine PlayStamp();
};
