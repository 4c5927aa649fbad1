#pragma once
// The damage interface of everything that can be hurt: hit points and LostHp / Relive /
// IsDead. Damage always goes through the virtual LostHp, so a subclass decides.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class PropertyBase : public engine::Component {
 public:
  // Takes the hit and answers true unless the hit points are already below 0; a hit at
  // exactly 0 is still taken.
  virtual bool LostHp(int blood);
  // The same; the hit point is for subclasses that react to where they were hit.
  virtual bool LostHp(int blood, glm::vec3 hitPoint);
  virtual void Relive();
  bool IsDead() const { return CurrentHP <= 0; }

  static void Reflect(engine::TypeInfo<PropertyBase>& t);

  int MaxHP = 100;
  int CurrentHP = 100;
};
