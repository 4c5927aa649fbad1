#pragma once
// Crediting a granted pack to the save, shared by the campaign bank and the run's bank.
#include <cstdint>

// Adds the amounts to the saved money and crystals and writes the save. A balance stops at
// the largest count the save holds instead of wrapping round to a negative one.
void CreditBank(int32_t money, int32_t crystals);
