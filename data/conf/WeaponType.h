#pragma once
// Weapon kinds, as the tables number them.
#include <optional>
#include <string>
#include <string_view>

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

// The kind whose name is exactly `name` ("AssaultRifle"); none for any other text.
std::optional<WeaponType> WeaponTypeFromName(std::string_view name);
