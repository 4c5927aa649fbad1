/*
 * Writes into the mission record held by DataState: Start replaces it, Update refreshes the
 * distance, and DeadMessage and AddKill count deaths as they are reported.
 */
#include "data/MissionMgr.h"

#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/World.h"
#include "soldier/controller/PlayerContral.h"

MissionMgr* MissionMgr::Instance() {
  return engine::FindOrAddSceneSingleton(missionMgr, "LevelSystem", "No MissionMgr  Sceneling!");
}

void MissionMgr::Start() {
  DataState& state = DataCenter::State();
  // Has to be read before the next line replaces the record, so that the clock continues from the
  // stored Time.
  time = state.m_missionTempData.Time;
  // Goes further than Reset: Exp, Money, Time, the weapon kinds and the settlement return to their
  // defaults too.
  state.m_missionTempData = DataState::MissionTempData();
  // Looked up once, so GameMain must have chosen the player by now; a later change of
  // CurrentPlayer is not followed.
  playerContral = GameMain::CurrentPlayer ? GameMain::CurrentPlayer->GetComponent<PlayerContral>() : nullptr;
}

void MissionMgr::Update() {
  time += engine::Time::deltaTime();
  // Without a player the clock still advances, but the distance keeps its last value.
  if (!playerContral) return;
  // The cast drops the fraction: 12.9 past soureX counts as 12, and a player behind soureX gets a
  // negative distance.
  DataCenter::State().m_missionTempData.distance = static_cast<int>(playerContral->transform().position().x - soureX);
}

void MissionMgr::DeadMessage(int /*ID*/, glm::vec3 /*position*/, int /*level*/) {
  ++kills;
  DataState& state = DataCenter::State();
  state.m_missionTempData.emenyKill += 1;
  state.m_missionTempData.Score += engine::Random::Range(23, 75);
  state.GetLevelInfo();
}

// Counts by weapon kind only; the total and the score come from DeadMessage, so one death needs
// both calls to be fully recorded.
void MissionMgr::AddKill(WeaponType type) {
  auto& r = DataCenter::State().m_missionTempData;
  switch (type) {
    case WeaponType::Knife:
      ++r.weaponKnifeKill;
      break;
    case WeaponType::Handgun:
      ++r.weaponHandgunKill;
      break;
    case WeaponType::AssaultRifle:
      ++r.weaponAssaultRifleKill;
      break;
    case WeaponType::SubmachineGun:
      ++r.weaponSubmachineGunKill;
      break;
    case WeaponType::Shotgun:
      ++r.weaponShotgunKill;
      break;
    case WeaponType::SniperRifle:
      ++r.weaponSniperKill;
      break;
    case WeaponType::RPG:
      ++r.weaponRPGKill;
      break;
    default:
      break;
  }
}

void MissionMgr::Reflect(engine::TypeInfo<MissionMgr>& t) {
  t.Field("time", &MissionMgr::time, "seconds counted since start")
      .Field("playerContral", &MissionMgr::playerContral, "the current player's controller")
      .Field("kills", &MissionMgr::kills, "enemy deaths reported")
      .Field("soureX", &MissionMgr::soureX, "x of the distance origin");
}
