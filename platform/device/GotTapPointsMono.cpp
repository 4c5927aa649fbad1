/*
 * Credits offer-wall points to the saved crystals one for one: the amount is range-checked, cut to
 * the room left in the balance, added and saved, and then the counters in the scene are refreshed.
 */
#include "platform/device/GotTapPointsMono.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "platform/device/CurrencyCounter.h"

void GotTapPointsMono::Reflect(engine::TypeInfo<GotTapPointsMono>& t) {
  t.Message("GotTapPoints", &GotTapPointsMono::GotTapPoints);
}

void GotTapPointsMono::GotTapPoints(int tapPoints) {
  engine::Log::Info("GotTapPoints: " + std::to_string(tapPoints));
  if (tapPoints <= 0) return;
  if (tapPoints > kMaxTapPoints) {
    engine::Log::Error("GotTapPoints: " + std::to_string(tapPoints) + " points is more than any offer pays (" +
                       std::to_string(kMaxTapPoints) + "); nothing is credited");
    return;
  }
  DataSave& save = DataCenter::Save();
  engine::Log::Info("GotTapPoints: crediting " + std::to_string(tapPoints) + " crystals");
  // The balance stops at the largest count the save holds instead of wrapping round.
  int64_t room = int64_t{INT_MAX} - save.GetCrystal();
  // With a balance 30 below INT_MAX and 50 points, credit is 30; the minimum is never above
  // tapPoints, so the cast back to int loses nothing.
  int credit = static_cast<int>(std::min<int64_t>(tapPoints, room));
  if (credit < tapPoints) engine::Log::Warning("GotTapPoints: the crystal balance is full");
  save.AddCrystal(credit);
  save.Save();
  RefreshCurrencyCounters();
}
