#pragma once
// Contact damage of a volume its parent owns (a blade, a body part): hurts what it touches
// while the owner lives, and switches itself off once spent on a survivor or on nothing.
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/core/PropertyBase.h"

class DemageCollider : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeInfo<DemageCollider>& t);

  float hurtHP = 1.0f;
  engine::Ref<PropertyBase> m_Property;
};
