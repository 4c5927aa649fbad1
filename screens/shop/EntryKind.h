#pragma once
// What a row of the shop and briefing lists offers, told from the row's key (its object's
// name): a weapon's designer name holds "W_", an armour piece "A_", an item "I_", a skill id
// "30"; tested in that order.
#include <string_view>

enum class EntryKind { None, Weapon, Armor, Item, Skill };

EntryKind KindOfEntry(std::string_view key);
