#pragma once
// The currency the campaign bank shows and credits. The game state keeps the player's choice
// across scene loads; the bank screen names the type UIIAP::IAPTYPE.
#include <cstdint>

enum class BankCurrency : int32_t { MONEY = 0, CRYSTAL = 1 };
