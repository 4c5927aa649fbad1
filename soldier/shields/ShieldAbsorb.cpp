/*
 * Measures the player's loss against the last seen value and moves a random share of it from the
 * shield to the player.
 */
#include "soldier/shields/ShieldAbsorb.h"

#include "engine/core/Random.h"
#include "soldier/controller/PlayerProperty.h"
#include "soldier/core/PropertyBase.h"

namespace shields {

int Absorb(PropertyBase& shield, PlayerProperty& player, int& proHP, glm::vec2 range) {
  if (shield.CurrentHP <= 0) return 0;
  const int lost = proHP - player.CurrentHP;
  if (lost <= 0) {
    proHP = player.CurrentHP;
    return 0;
  }
  const float factor = engine::Random::Range(range.x, range.y);
  const int back = static_cast<int>(static_cast<float>(lost) * factor);
  player.CurrentHP += back;
  // Read after the refund: a fall from 100 to 80 at factor 0.5 gives back 10 and stores 90.
  proHP = player.CurrentHP;
  shield.LostHp(back);
  return back;
}

}  // namespace shields
