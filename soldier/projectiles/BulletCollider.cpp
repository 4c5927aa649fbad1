#include "soldier/projectiles/BulletCollider.h"

#include <glm/glm.hpp>

#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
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

// The player's shots leave on the "Bullet" layer, which also hits the "Robot" layer (for the
// missiles he can shoot down); a crouching soldier is on "Robot" too, and his gun, leant at an
// enemy below, starts its shots inside his own body. Those shots pass through him.
bool BulletCollider::IsOwnShotOnShooter(const engine::GameObject& other) const {
  if (gameObject().layer() != engine::LayerMask::Bullet) return false;
  const engine::GameObject* player = GameMain::CurrentPlayer.get();
  if (!player) return false;
  for (const engine::Transform* t = &other.transform(); t; t = t->parent())
    if (&t->gameObject() == player) return true;
  return false;
}

void BulletCollider::Contact(engine::Collider& other, bool bleed) {
  if (IsOwnShotOnShooter(other.gameObject())) return;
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
    if (IsOwnShotOnShooter(*collision.gameObject)) return;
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
