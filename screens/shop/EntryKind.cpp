/*
 * Sorts a list row's key into a kind by the first of four marks found anywhere in it.
 */
#include "screens/shop/EntryKind.h"

EntryKind KindOfEntry(std::string_view key) {
  if (key.find("W_") != std::string_view::npos) return EntryKind::Weapon;
  if (key.find("A_") != std::string_view::npos) return EntryKind::Armor;
  if (key.find("I_") != std::string_view::npos) return EntryKind::Item;
  if (key.find("30") != std::string_view::npos) return EntryKind::Skill;
  return EntryKind::None;
}
