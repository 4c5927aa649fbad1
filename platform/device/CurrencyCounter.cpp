#include "platform/device/CurrencyCounter.h"

#include "engine/scene/World.h"

void RefreshCurrencyCounters() {
  std::vector<CurrencyCounter*> counters;
  for (const auto& go : engine::World::Current().objects())
    if (go->alive() && go->activeInHierarchy())
      for (CurrencyCounter* c : go->GetComponents<CurrencyCounter>()) counters.push_back(c);
  // Collected first: a counter that rebuilds its labels may create objects.
  for (CurrencyCounter* c : counters) c->UpdateMoney();
}
