#pragma once
// The weapon-skill variant of the damage boost: the same raise of every muzzle's ray damage,
// under the name the weapon skills' tables and scenes use.
#include "soldier/skills/AttackBuf.h"

class WeaponAttackBuf : public AttackBuf {
 public:
  static void Reflect(engine::TypeInfo<WeaponAttackBuf>& t) { t.Base<AttackBuf>(); }

 protected:
  const char* LogName() const override { return "WeaponAttackBuf"; }
};
