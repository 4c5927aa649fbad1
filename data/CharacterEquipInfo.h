#pragma once
// One campaign character's equipment and lifetime statistics.
#include <array>
#include <string>
#include <utility>

class CharacterEquipInfo {
 public:
  std::string name;
  int lv = 1;
  int exp = 0;
  std::string weapon01, weapon02, weapon03;  // weapon names; empty = free slot
  std::string armor01, armor02, armor03;
  std::string item01, item02, item03;
  std::string skill;
  int totalTime = 0, getMoney = 0, useMoney = 0, playTimes = 0, mainMissionComplete = 0, auxiliaryMissionComplete = 0,
      emenyKill = 0, bossKill = 0, killScoutCount = 0, killSniperCount = 0, killCommandoCount = 0, killRaiderCount = 0,
      missionsCompleted = 0, dead = 0, weaponSniperKill = 0, weaponKnifeKill = 0, weaponHandgunKill = 0,
      weaponAssaultRifleKill = 0, weaponSubmachineGunKill = 0, weaponShotgunKill = 0, weaponRPGKill = 0, healthPack = 0,
      moneyPack = 0, averageAccuracy = 0, distanceWalked = 0, score = 0;

  // Every text and number field by name, in declaration order (for the campaign file).
  static const std::array<std::pair<const char*, std::string CharacterEquipInfo::*>, 11>& TextFields();
  static const std::array<std::pair<const char*, int CharacterEquipInfo::*>, 28>& NumberFields();
};
