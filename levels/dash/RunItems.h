#pragma once
// The goods of the endless run's three saved slots that one run uses up. The run controller
// owns this rule; the end board applies it before it writes the save.
class DataSave;

namespace RunItems {

inline constexpr int kPayBonus = 1001;     // a slot-2 or slot-3 item: the run's coins x 1.5
inline constexpr int kOneRunGun = 1002;    // a slot-1 gun bought for one run
inline constexpr int kStandardGun = 1008;  // the slot-1 gun a run falls back to
inline constexpr int kOneRunItems[] = {1003, 1004};

// Slot 1's one-run gun goes back to the standard gun, and each one-run item leaves the first
// of slots 2 and 3 that holds it; each used good's upgrade levels are zeroed. The caller
// writes the save. True when slot 1 changed, so the run gun must be fitted again.
bool ConsumeItem(DataSave& save);

}  // namespace RunItems
