/*
 * Deals the blast damage on each touch and decides whether the bomb is then used up. A surviving
 * body, or one without hit points such as a wall, ends the bomb and shakes the camera; a dead one
 * leaves the blast active.
 */
#include "soldier/projectiles/BombPoint.h"

#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/core/PropertyBase.h"

void BombPoint::OnTriggerEnter(engine::Collider& other) {
  const glm::vec3 here = transform().position();
  if (auto* property = other.gameObject().GetComponent<PropertyBase>()) {
    // The fraction is dropped: a hurtHp of 10.9 takes 10.
    property->LostHp(static_cast<int>(hurtHp), here);
    // A body the blast has just killed does not use the bomb up: it can still reach others.
    if (property->IsDead()) return;
    if (EffectSystem* effects = EffectSystem::Instance())
      effects->EffectBlood(&other.transform(), here, here - other.transform().position());
  }
  // The blast is a child of the bomb, so the parent has to go; without a parent it removes itself.
  engine::Transform* bomb = transform().parent();
  engine::Destroy(bomb ? &bomb->gameObject() : &gameObject());
  if (CameraContral* camera = GameMain::cameraContral.get()) camera->SetRandomShock(0.04f, 10.0f);
}

void BombPoint::Reflect(engine::TypeInfo<BombPoint>& t) {
  t.Field("lifetime", &BombPoint::lifetime, "unused")
      .Field("hurtHp", &BombPoint::hurtHp, "blast damage, copied from the bomb when armed");
}
