#pragma once
// Owns the weapon-slot enumeration of a soldier; the component itself has no behaviour.
#include "engine/scene/Component.h"

class GunSystem : public engine::Component {
 public:
  // GUN3 also shows the soldier's shield model.
  enum class PLAYERGUN { GUN1 = 0, GUN2 = 1, GUN3 = 2 };
};
