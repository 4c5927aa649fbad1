#pragma once
// A one-shot scene trigger: the first contact switches on a prepared object.
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class PlayerEvent : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeInfo<PlayerEvent>& t);

  engine::Ref<engine::GameObject> m_object;
};
