/*
 * Turns the player's arrival at a stage trigger into a new run speed, a banner, a possible new
 * origin for the distance count and a warning sound. The steps do not depend on one another: one
 * whose target object is absent is skipped and the later ones still run.
 */
#include "levels/dash/BuildingGroupBox.h"

#include "audio/AudioSystem_KRV.h"
#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "data/MissionMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "levels/dash/ui/UILevel.h"
#include "soldier/controller/PlayerContral.h"

BuildingGroupBox::Banner BuildingGroupBox::BannerOf(int32_t level) {
  if (level <= 0) return Banner::Mines;
  if (level <= 3) return Banner::Baddies;
  if (level <= 6) return Banner::Mines;
  if (level <= 9) return Banner::Bots;
  return Banner::None;
}

void BuildingGroupBox::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  if (!player || other.isTrigger() || &other.gameObject() != player) return;
  // Just the x part is replaced, so a jump or fall in progress carries on.
  if (auto* contral = player->GetComponent<PlayerContral>()) contral->Velocity.x = Speed;

  if (UILevel* ui = engine::FindObjectOfType<UILevel>()) {
    switch (BannerOf(LevelID)) {
      case Banner::Mines:
        ui->ShowMines();
        break;
      case Banner::Baddies:
        ui->ShowBaddies();
        break;
      case Banner::Bots:
        ui->ShowBots();
        break;
      case Banner::None:
        break;
    }
    if (BannerOf(LevelID) != Banner::None) ui->ShowMissionStart();
  }

  // BuildingMaker subtracts soureX from a building's x to compare it with the best distance, so
  // the origin must hold still once the count runs. The starting level of -1 leaves it alone.
  if (LevelID > 0 && DataCenter::State().m_missionTempData.distance < 0)
    if (MissionMgr* record = MissionMgr::Instance()) record->soureX = player->transform().position().x;

  if (AudioSystem_KRV* relay = AudioSystem_KRV::Instance()) relay->PlayAudio_KRV("Hud_warning");
}

void BuildingGroupBox::Reflect(engine::TypeInfo<BuildingGroupBox>& t) {
  t.Field("LevelID", &BuildingGroupBox::LevelID, "level of the stage it begins")
      .Field("Speed", &BuildingGroupBox::Speed, "the player's run speed from here on");
}
