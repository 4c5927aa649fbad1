#include "soldier/volumes/DemageCollider.h"

#include "effects/spawner/EffectSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "soldier/weapons/ActiveTree.h"

void DemageCollider::Start() {
  if (engine::Transform* parent = transform().parent()) m_Property = parent->GetComponent<PropertyBase>();
}

void DemageCollider::OnTriggerEnter(engine::Collider& other) {
  if (m_Property && m_Property->IsDead()) return;
  if (auto* property = other.gameObject().GetComponent<PropertyBase>()) {
    property->LostHp(static_cast<int>(hurtHP), transform().position());
    if (auto* rb = GetComponent<engine::Rigidbody>()) {
      if (EffectSystem* effects = EffectSystem::Instance())
        effects->EffectBlood(nullptr, transform().position(), rb->velocity());
    }
    if (property->IsDead()) return;
  }
  // Spent on a survivor or on nothing: the volume switches itself off. It is part of its
  // owner, not a shot, so it never enters the shot pool; its owner switches it on again.
  SetActiveRecursively(gameObject(), false);
}

void DemageCollider::Reflect(engine::TypeInfo<DemageCollider>& t) {
  t.Field("hurtHP", &DemageCollider::hurtHP, "damage dealt").Field("m_Property", &DemageCollider::m_Property, "owner");
}
