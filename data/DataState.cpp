/*
 * Zeroes the run's counters in place and supplies a level record on demand, so a caller of
 * GetLevelInfo gets an object even when none was chosen.
 */
#include "data/DataState.h"

void DataState::MissionTempData::Reset() {
  CurrentProcess = Score = healthPack = moneyPack = distance = 0;
  // Walks the addresses so that the record's own fields are written. A counter left out of this
  // list keeps its value from the previous run.
  for (int* counter : {&emenyKill,
                       &emenyKillHeadShot,
                       &spacialWeaponKill,
                       &coldWeaponKill,
                       &normalWeaponKill,
                       &killScoutCount,
                       &killSniperCount,
                       &killCommandoCount,
                       &killRaiderCount,
                       &weaponSniperKill,
                       &weaponKnifeKill,
                       &weaponHandgunKill,
                       &weaponAssaultRifleKill,
                       &weaponSubmachineGunKill,
                       &weaponShotgunKill,
                       &weaponRPGKill,
                       &HitHp,
                       &leechKill,
                       &itemUseCount,
                       &fireBullet,
                       &hitBullet,
                       &treasureBox,
                       &accuracy,
                       &wave})
    *counter = 0;
  DeadEnemyCounts.assign(30, 0);
}

std::shared_ptr<LevelInfo> DataState::GetLevelInfo() {
  // Also the case after SetLevelInfo was given null. The new record is stored, so later calls
  // return the same object and see changes made to it.
  if (!m_levelInfo) {
    m_levelInfo = std::make_shared<LevelInfo>();
    m_levelInfo->mode = LevelMode::Dash;
  }
  return m_levelInfo;
}
