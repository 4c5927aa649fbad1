/*
 * Plain hit points: damage is subtracted in full and may leave them negative.
 */
#include "soldier/core/PropertyBase.h"

bool PropertyBase::LostHp(int blood) {
  if (CurrentHP < 0) return false;
  CurrentHP -= blood;
  return true;
}

// The qualified call skips virtual dispatch, so a subclass's one-argument override does not run
// from here.
bool PropertyBase::LostHp(int blood, glm::vec3 /*hitPoint*/) { return PropertyBase::LostHp(blood); }

void PropertyBase::Relive() { CurrentHP = MaxHP; }

void PropertyBase::Reflect(engine::TypeInfo<PropertyBase>& t) {
  t.Field("MaxHP", &PropertyBase::MaxHP, "full hit points")
      .Field("CurrentHP", &PropertyBase::CurrentHP, "hit points left; at or below 0 the owner is dead")
      .Message("Relive", &PropertyBase::Relive);
}
