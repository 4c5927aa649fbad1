#include "soldier/projectiles/BulletCollider.h"

#include <glm/glm.hpp>

#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "soldier/core/PropertyBase.h"
#include "soldier/weapons/BulletSystem.h"

void BulletCollider::Update() {
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  if (!player) return;
  if (glm::distance(transform().position(), player->transform().position()) > kRecycleDistance) Recycle();
}

void BulletCollider::OnTriggerEnter(engine::Collider& other) { Contact(other, true); }

// Leaving a body's volume hurts it again, without blood.
void BulletCollider::OnTriggerExit(engine::Collider& other) { Contact(other, false); }

void BulletCollider::Contact(engine::Collider& other, bool bleed) {
  if (auto* property = other.gameObject().GetComponent<PropertyBase>()) {
    property->LostHp(static_cast<int>(hurtHP), transform().position());
    if (bleed)
      if (auto* body = GetComponent<engine::Rigidbody>())
        if (EffectSystem* effects = EffectSystem::Instance())
          effects->EffectBlood(&other.transform(), transform().position(), body->velocity());
    // A bullet that killed its target passes through the body.
    if (property->IsDead()) return;
  }
  Recycle();
}

void BulletCollider::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) {
    if (auto* property = collision.gameObject->GetComponent<PropertyBase>()) {
      property->LostHp(static_cast<int>(hurtHP), transform().position());
      if (property->IsDead()) return;
    }
  }
  if (glm::length(collision.relativeVelocity) > kBounceSoundSpeed)
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

void BulletCollider::Recycle() {
  if (BulletSystem* factory = BulletSystem::Instance()) factory->Recycle(&gameObject());
}

void BulletCollider::Reflect(engine::TypeInfo<BulletCollider>& t) {
  t.Field("hurtHP", &BulletCollider::hurtHP, "damage of this shot, written by the shot factory");
}
