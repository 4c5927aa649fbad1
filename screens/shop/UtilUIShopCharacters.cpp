/*
 * Each frame, turns on the level mark whose place matches the current tab, counted from 0, and
 * turns the other assigned marks off.
 */
#include "screens/shop/UtilUIShopCharacters.h"

#include <array>

#include "screens/frame/ScreenTools.h"

void UtilUIShopCharacters::Update() {
  if (!characterSeletBtn) return;
  const int32_t current = characterSeletBtn->current;
  // Without this check an index outside 0 to 3 would hide every mark.
  if (current < 0 || current > 3) return;
  const std::array<engine::GameObject*, 4> marks{character01LevelObj.get(), character02LevelObj.get(),
                                                 character03LevelObj.get(), character04LevelObj.get()};
  for (size_t i = 0; i < marks.size(); ++i)
    if (marks[i]) SetActiveRecursively(*marks[i], static_cast<int32_t>(i) == current);
}
