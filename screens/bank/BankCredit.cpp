/*
 * Adds granted amounts to the saved money and crystals, capping each sum, and writes the save once
 * after both.
 */
#include "screens/bank/BankCredit.h"

#include <algorithm>
#include <limits>

#include "data/DataCenter.h"
#include "engine/core/Log.h"

namespace {

int32_t Credited(int32_t balance, int32_t amount) {
  // Summed in 64 bits, since 2147483000 + 1000 would overflow int32_t before the clamp could cap
  // it at 2147483647.
  const int64_t sum = int64_t{balance} + amount;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  if (sum > kMax) engine::Log::Warning("Bank: the balance is full");
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), kMax));
}

}  // namespace

void CreditBank(int32_t money, int32_t crystals) {
  DataSave& save = DataCenter::Save();
  save.SetMoney(Credited(save.GetMoney(), money));
  save.SetCrystal(Credited(save.GetCrystal(), crystals));
  save.Save();
}
