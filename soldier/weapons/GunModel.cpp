/*
 * Builds the prefab path of a weapon's model from its name.
 */
#include "soldier/weapons/GunModel.h"

std::string GunModelPath(std::string_view model) {
  constexpr std::string_view kWord = "Weapon";
  std::string name(model);
  // One forward pass: "WeaWeaponpon" leaves "Weapon".
  for (size_t at = name.find(kWord); at != std::string::npos; at = name.find(kWord, at)) name.erase(at, kWord.size());
  return "Prefabs/Weapon/" + name;
}
