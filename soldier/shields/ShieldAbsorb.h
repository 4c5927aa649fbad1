#pragma once
// The give-back shared by the worn shields: part of each loss of the player's hit points
// since the shield last looked is returned and paid from the shield's own hit points.
#include <glm/glm.hpp>

class PropertyBase;
class PlayerProperty;

namespace shields {

// Returns the hit points given back (0 when unarmed, healed or unchanged); keeps `proHP`
// in step with the player while the shield is armed.
int Absorb(PropertyBase& shield, PlayerProperty& player, int& proHP, glm::vec2 range);

}  // namespace shields
