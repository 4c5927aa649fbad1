#pragma once
// Dust where the boss's feet touch down. BossDustFoot sits on each foot with a trigger and
// raises its dust on every contact, made once and replayed; BossDustBody does nothing.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class BossDustFoot : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeInfo<BossDustFoot>& t);

  engine::Ref<engine::ParticleSystem> particleSystem;  // the foot's dust, made at the first contact
};

class BossDustBody : public engine::Component {
 public:
  static void Reflect(engine::TypeInfo<BossDustBody>&) {}
};

class EffectSystem;

// Raises the dust of `holder`: replays `dust` when there is one, else makes it at `position`
// with the effect spawner's `make` and keeps it under the holder.
using DustMaker = engine::GameObject* (EffectSystem::*)(const glm::vec3&, const glm::quat&);
void RaiseBossDust(engine::Component& holder, engine::Ref<engine::ParticleSystem>& dust, DustMaker make,
                   glm::vec3 position);
