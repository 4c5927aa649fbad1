#pragma once
// What the game remembers between scenes but never saves: the chosen level, character and
// level configurations, the record of the current run or mission, the menu music object
// and a few screen choices. Lost when the game closes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/LevelInfo.h"
#include "data/conf/WeaponType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "screens/bank/BankCurrency.h"

class LevelConfFight;
class LevelConfFind;
class LevelConfSurvive;

class DataState {
 public:
  // The counters of the current run or mission.
  class MissionTempData {
   public:
    std::vector<int> DeadEnemyCounts;  // 30 entries after Reset; nothing reads them
    int CurrentProcess = 0;
    int Score = 0;
    int Exp = 0;
    int Money = 0;
    float Time = 0.0f;
    int emenyKill = 0;
    int emenyKillHeadShot = 0;
    int spacialWeaponKill = 0;
    int coldWeaponKill = 0;
    int normalWeaponKill = 0;
    int killScoutCount = 0;
    int killSniperCount = 0;
    int killCommandoCount = 0;
    int killRaiderCount = 0;
    int weaponSniperKill = 0;
    int weaponKnifeKill = 0;
    int weaponHandgunKill = 0;
    int weaponAssaultRifleKill = 0;
    int weaponSubmachineGunKill = 0;
    int weaponShotgunKill = 0;
    int weaponRPGKill = 0;
    int HitHp = 0;
    int leechKill = 0;
    int itemUseCount = 0;
    int fireBullet = 0;
    int hitBullet = 0;
    int treasureBox = 0;
    int accuracy = 0;
    int wave = 0;
    int distance = 0;  // negative until the first counted stage of the endless run
    WeaponType weapon1Type = WeaponType::AssaultRifle;
    WeaponType weapon2Type = WeaponType::Handgun;
    int healthPack = 0;
    int moneyPack = 0;

    // What the mission's results screen made of this record once it had paid it into the
    // balance and added it to the character: shown again, never paid again, when the results
    // reopen. A level scene starts a new record, which holds nothing here.
    struct Settlement {
      bool pass = false;
      int exp = 0, kills = 0, score = 0, money = 0, accuracy = 0;
    };
    std::optional<Settlement> settled;

    // Clears the counters for a new run; Exp, Money, Time, the weapon kinds and the settlement stay.
    void Reset();
  };

  void SetLevelInfo(std::shared_ptr<LevelInfo> levelInfo) { m_levelInfo = std::move(levelInfo); }
  // The chosen level; the endless run, which chooses none, gets a Dash level made on first use.
  std::shared_ptr<LevelInfo> GetLevelInfo();
  int GetCurrentCharactor() const { return m_charactorIndex; }
  void SetCurrentCharactor(int index) { m_charactorIndex = index; }
  std::shared_ptr<LevelConfFight> GetLevelConfFight() const { return m_fightConf; }
  void SetLevelConfFight(std::shared_ptr<LevelConfFight> fightConf) { m_fightConf = std::move(fightConf); }
  std::shared_ptr<LevelConfFind> GetLevelConfFind() const { return m_findConf; }
  void SetLevelConfFind(std::shared_ptr<LevelConfFind> findConf) { m_findConf = std::move(findConf); }
  std::shared_ptr<LevelConfSurvive> GetLevelConfSurvive() const { return m_surviveConf; }
  void SetLevelConfSurvive(std::shared_ptr<LevelConfSurvive> surviveConf) { m_surviveConf = std::move(surviveConf); }

  std::shared_ptr<LevelInfo> m_levelInfo;
  int m_charactorIndex = 1;  // 1 to 4; the level scene activates player object index - 1
  std::shared_ptr<LevelConfFight> m_fightConf;
  std::shared_ptr<LevelConfFind> m_findConf;
  std::shared_ptr<LevelConfSurvive> m_surviveConf;
  int deadTime = 0;        // counts the campaign's mission-end screens
  int CreditsOrHowTo = 0;  // 0 the credits panel, 1 the help panel
  MissionTempData m_missionTempData;
  engine::Ref<engine::GameObject> audio;         // the menu audio object, kept across scene loads
  std::string bgmName;                           // the menu music playing on `audio`
  BankCurrency IAPtype = BankCurrency::CRYSTAL;  // the campaign bank's currency (UIIAP::IAPTYPE)
};
