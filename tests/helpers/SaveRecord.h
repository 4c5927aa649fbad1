#pragma once
// The record number n as the save-under-kills test and its child write it: every part of
// both save files carries n, so a file of one round beside a file of another shows.
#include <string>

#include "data/DataSave.h"

namespace save_record {

// The run-good levels of record n: a text whose length changes from round to round.
inline std::string Levels(int n) {
  return std::to_string(n) + "," + std::string(static_cast<size_t>(((n % 7) + 7) % 7), '0') + "0,0,0";
}

inline void Apply(DataSave& save, int n) {
  save.SetMoney(n);
  save.SetCrystal(2 * n);
  save.SetHighestScore(3 * n);
  save.m_weaponMap.Set("1008", Levels(n));
  save.SetCharacterExp(1, n);
  save.SetCharacterLv(2, n);
  if (save.IsArmorUnlock("A_Round"))
    save.SetArmorTimes("A_Round", n);
  else
    save.UnlockArmor("A_Round", n);
}

// The record number the save holds, or -1 when its parts disagree or one is missing.
inline int NumberOf(DataSave& save) {
  const int n = save.GetMoney();
  const bool whole = save.GetCrystal() == 2 * n && save.GetHighestScore() == 3 * n &&
                     save.m_weaponMap.Contains("1008") && save.m_weaponMap.At("1008") == Levels(n) &&
                     save.GetCharacterEquipInfo(1) && save.GetCharacterExp(1) == n && save.GetCharacterEquipInfo(2) &&
                     save.GetCharacterLv(2) == n && save.IsArmorUnlock("A_Round") && save.GetArmorNums("A_Round") == n;
  return whole ? n : -1;
}

}  // namespace save_record
