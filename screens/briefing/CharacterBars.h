#pragma once
// The character screens' stat bars. A bar object holds "Bar" with "Clip" (a rectangle laid
// out centred, so its x is minus half the full width), "BarMiddle" (the body, drawn through
// the clip), and the end caps "BarLeft" and "BarRight". A bar shows a share by widening the
// clip from its left edge.
#include "engine/scene/GameObject.h"

namespace character_bars {

// Keeps the right cap off whatever the width.
inline constexpr float kNoRightCap = -1.0f;

// The full width of the bar under `bar` (minus twice the clip's x); 0 without its clip.
float FullWidth(engine::GameObject& bar);

// Gives the clip the width `width` (its x kept), rebuilds the body, shows the left cap exactly
// when the width is not 0 and the right cap exactly when it is `rightCapFrom` or more. With
// `clipOff` the clip object is switched off right after its rectangle was updated.
void SetWidth(engine::GameObject& bar, float width, float rightCapFrom, bool clipOff = false);

}  // namespace character_bars
