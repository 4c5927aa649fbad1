#pragma once
// What every enemy brain aims with: the lean toward a point and the sight ray that finds
// the player's body.
#include <glm/glm.hpp>

namespace aiming {

// The aim blend from an eye to a point d away: -1 straight down, 0 level, 1 straight up.
float LeanToward(glm::vec3 d);

// A ray of `range` units from the eye toward the target against the layers of `mask`:
// true when the first thing it hits belongs to a rigid body whose object is on the layer
// "Player", so cover in between hides the player.
bool SeesPlayerBody(glm::vec3 eye, glm::vec3 target, float range, int mask);

}  // namespace aiming
