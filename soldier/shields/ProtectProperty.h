#pragma once
// The hit points of a carried shield: each located hit flashes, replays the shield's clip
// and fires its particles toward the hit; the first hit after it fell below 0 breaks it.
#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "soldier/core/PropertyBase.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

class ProtectProperty : public PropertyBase {
 public:
  using PropertyBase::LostHp;
  bool LostHp(int blood, glm::vec3 hitPoint) override;

  static void Reflect(engine::TypeInfo<ProtectProperty>& t);

  engine::Ref<engine::GameObject> effect;
  engine::Ref<engine::Animation> sAnimation;
  engine::Ref<engine::ParticleSystem> particleSystem;
};
