#include "data/conf/WeaponType.h"

std::string WeaponTypeName(WeaponType type) {
  static const char* const kNames[] = {"Knife",         "Handgun", "AssaultRifle", "MachineGun",
                                       "SubmachineGun", "Shotgun", "SniperRifle",  "RPG"};
  int n = static_cast<int>(type);
  return n >= 0 && n < 8 ? kNames[n] : std::to_string(n);
}
