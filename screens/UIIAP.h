#pragma once
// The currency bank screen. What the game state needs of it: the currency kind it shows.
class UIIAP {
 public:
  enum class IAPTYPE : int { MONEY = 0, CRYSTAL = 1 };
};
