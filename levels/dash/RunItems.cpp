/*
 * Takes the goods a run has used up out of the save's three slots and reports whether the gun
 * changed.
 */
#include "levels/dash/RunItems.h"

#include <glm/vec4.hpp>
#include <string>

#include "data/DataSave.h"

bool RunItems::ConsumeItem(DataSave& save) {
  // All three slots are read before any of them changes.
  const int slot1 = save.GetWeapon01ID();
  const int slot2 = save.GetWeapon02ID();
  const int slot3 = save.GetWeapon03ID();
  const glm::vec4 unused(0.0f);
  bool gunChanged = false;
  if (slot1 == kOneRunGun) {
    save.SetWeapon01ID(kStandardGun);
    save.SetWeaponDur(std::to_string(kOneRunGun), unused);
    gunChanged = true;
  }
  for (int item : kOneRunItems) {
    // Each good empties one slot at most: with 1003 in both, slot 2 becomes 0 and slot 3 keeps it.
    if (slot2 == item) {
      save.SetWeapon02ID(0);
    } else if (slot3 == item) {
      save.SetWeapon03ID(0);
    } else {
      continue;
    }
    save.SetWeaponDur(std::to_string(item), unused);
  }
  return gunChanged;
}
