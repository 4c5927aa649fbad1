#pragma once
// Weapon kinds, as the tables number them.
#include <string>

enum class WeaponType : int {
  Knife = 0,
  Handgun = 1,
  AssaultRifle = 2,
  MachineGun = 3,
  SubmachineGun = 4,
  Shotgun = 5,
  SniperRifle = 6,
  RPG = 7,
};

// The kind's name ("SubmachineGun"); a number outside the kinds prints as the number.
std::string WeaponTypeName(WeaponType type);
