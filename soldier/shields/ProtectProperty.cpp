/*
 * Takes the direction from the shield's centre to the hit, turns the effects by it and replays
 * them, then settles the hit points. The effects come first, so the hit that breaks the shield
 * starts them too.
 */
#include "soldier/shields/ProtectProperty.h"

#include "engine/animation/Animation.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "soldier/weapons/ActiveTree.h"

bool ProtectProperty::LostHp(int blood, glm::vec3 hitPoint) {
  const glm::vec3 v = hitPoint - transform().position();
  // A hit at the shield's own centre has no direction; the effects keep their facing.
  const bool aimed = glm::dot(v, v) > 1e-12f;
  if (effect) {
    if (aimed) effect->transform().SetRotation(engine::Quaternion::LookRotation(-v));
    effect->SetActive(true);
  }
  if (sAnimation) {
    // Stopping first makes the clip start over when a hit lands while it is still playing.
    sAnimation->Stop();
    sAnimation->Play();
  }
  if (particleSystem) {
    particleSystem->Play();
    particleSystem->gameObject().SetActive(true);
    if (aimed) particleSystem->transform().SetRotation(engine::Quaternion::LookRotation(v));
  }
  // Tested before the subtraction: with 10 points, two hits of 6 leave 4 and then -2, both
  // returning true; the third deactivates the shield and returns false.
  if (CurrentHP < 0) {
    SetActiveRecursively(gameObject(), false);
    return false;
  }
  CurrentHP -= blood;
  return true;
}

void ProtectProperty::Reflect(engine::TypeInfo<ProtectProperty>& t) {
  t.Base<PropertyBase>()
      .Field("effect", &ProtectProperty::effect, "hit flash, turned away from each hit")
      .Field("sAnimation", &ProtectProperty::sAnimation, "the shield's clip, replayed on each hit")
      .Field("particleSystem", &ProtectProperty::particleSystem, "particles fired toward each hit");
}
