/*
 * Pairs each saved field of a character with the attribute name it carries in the campaign file,
 * so that DataSave writes and reads a character in two short loops instead of 39 separate
 * statements. A pointer to member names the field without an object; the loops apply it to a given
 * character as c.*field. The names are part of the file format, so a changed string no longer
 * matches files already written.
 */
#include "data/CharacterEquipInfo.h"

using C = CharacterEquipInfo;

// A text attribute that is missing on load gives an empty string, which means a free slot.
const std::array<std::pair<const char*, std::string C::*>, 11>& C::TextFields() {
  // Built on the first call and kept for the life of the process, so the returned reference stays
  // valid.
  static const std::array<std::pair<const char*, std::string C::*>, 11> fields{{
      {"name", &C::name},
      {"weapon01", &C::weapon01},
      {"weapon02", &C::weapon02},
      {"weapon03", &C::weapon03},
      {"armor01", &C::armor01},
      {"armor02", &C::armor02},
      {"armor03", &C::armor03},
      {"item01", &C::item01},
      {"item02", &C::item02},
      {"item03", &C::item03},
      {"skill", &C::skill},
  }};
  return fields;
}

// A number attribute is required on load: a name added or changed here makes DataSave reject an
// existing campaign file.
const std::array<std::pair<const char*, int C::*>, 28>& C::NumberFields() {
  // The size must match the entries: a surplus one fails to compile, while a shortfall leaves null
  // pairs at the end that the loops would use.
  static const std::array<std::pair<const char*, int C::*>, 28> fields{{
      {"lv", &C::lv},
      {"exp", &C::exp},
      {"totalTime", &C::totalTime},
      {"getMoney", &C::getMoney},
      {"useMoney", &C::useMoney},
      {"playTimes", &C::playTimes},
      {"mainMissionComplete", &C::mainMissionComplete},
      {"auxiliaryMissionComplete", &C::auxiliaryMissionComplete},
      {"emenyKill", &C::emenyKill},
      {"bossKill", &C::bossKill},
      {"killScoutCount", &C::killScoutCount},
      {"killSniperCount", &C::killSniperCount},
      {"killCommandoCount", &C::killCommandoCount},
      {"killRaiderCount", &C::killRaiderCount},
      {"missionsCompleted", &C::missionsCompleted},
      {"dead", &C::dead},
      {"weaponSniperKill", &C::weaponSniperKill},
      {"weaponKnifeKill", &C::weaponKnifeKill},
      {"weaponHandgunKill", &C::weaponHandgunKill},
      {"weaponAssaultRifleKill", &C::weaponAssaultRifleKill},
      {"weaponSubmachineGunKill", &C::weaponSubmachineGunKill},
      {"weaponShotgunKill", &C::weaponShotgunKill},
      {"weaponRPGKill", &C::weaponRPGKill},
      {"healthPack", &C::healthPack},
      {"moneyPack", &C::moneyPack},
      {"averageAccuracy", &C::averageAccuracy},
      {"distanceWalked", &C::distanceWalked},
      {"score", &C::score},
  }};
  return fields;
}
