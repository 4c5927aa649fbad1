/*
 * Converts weapon kinds to and from their names through one table, kNames.
 */
#include "data/conf/WeaponType.h"

#include <iterator>

namespace {
// A name's index is its enumerator's value, so the order must match WeaponType: index 4 is
// SubmachineGun.
constexpr const char* kNames[] = {"Knife",         "Handgun", "AssaultRifle", "MachineGun",
                                  "SubmachineGun", "Shotgun", "SniperRifle",  "RPG"};
constexpr int kKinds = static_cast<int>(std::size(kNames));
}  // namespace

std::string WeaponTypeName(WeaponType type) {
  int n = static_cast<int>(type);
  return n >= 0 && n < kKinds ? kNames[n] : std::to_string(n);
}

std::optional<WeaponType> WeaponTypeFromName(std::string_view name) {
  for (int n = 0; n < kKinds; ++n)
    if (name == kNames[n]) return static_cast<WeaponType>(n);
  return std::nullopt;
}
