#pragma once
// The enemy tables' numbers for an enemy the levels place: run, jump and dodge speeds from
// the kind's designer row, and at one level index of its numerical row the fire rate,
// damage, shot speed and hit points. The tables give the fire rate in shots per minute:
// soldiers' guns take shots per second, robot weapons seconds per shot.
#include <string>

#include "engine/scene/GameObject.h"

namespace enemy_stats {

// Nothing changes without both rows of the kind. A level outside the numerical arrays, or a
// fire rate not above 0, is logged and leaves those values as the template has them. `Hp`
// sets only the current hit points; the maximum stays the template's.
void Apply(engine::GameObject& enemy, int kind, int level);

// The enemy kind written as decimal text ("7"), or 0 (no kind) with a logged error naming
// `where` for anything else.
int ParseKind(const std::string& text, const std::string& where);

}  // namespace enemy_stats
