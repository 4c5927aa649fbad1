#pragma once
// A widget that shows the saved money and crystals and rewrites them when asked. Credits
// that reach the save from outside the game's own screens (the offer wall) ask every counter
// in the scene, so a widget that shows the balances takes part by deriving from this as well
// as from its component class.
class CurrencyCounter {
 public:
  virtual void UpdateMoney() = 0;

 protected:
  CurrencyCounter() = default;
  CurrencyCounter(const CurrencyCounter&) = default;
  CurrencyCounter& operator=(const CurrencyCounter&) = default;
  ~CurrencyCounter() = default;
};

// Calls UpdateMoney on every counter component of an active object, in object order.
void RefreshCurrencyCounters();
