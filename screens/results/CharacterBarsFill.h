#pragma once
// The character screens' stat bars. A bar object holds "Bar" with "Clip" (a rectangle laid
// out centred, so its x is minus half the full width), "BarMiddle" (the body, drawn through
// the clip) and the end caps "BarLeft" and "BarRight"; a share shows as a clip widened from
// its left edge.
#include "engine/scene/GameObject.h"

namespace character_bars {

// The full width of the bar (minus twice the clip's x); 0 without its clip.
float FullWidth(engine::GameObject& bar);

// Gives the clip the width `width` (its x kept), rebuilds the body and shows the left cap
// exactly when the width is not 0 and the right cap exactly when it is `rightCapFrom` or more.
void SetWidth(engine::GameObject& bar, float width, float rightCapFrom);

}  // namespace character_bars
