/*
 * Deals hurtHP to whatever carries a PropertyBase, whether it arrives by solid collision or by
 * trigger contact; objects without one are ignored. Both paths go through LostHp, but just the
 * trigger path goes on to freeze the camera.
 */
#include "soldier/volumes/FallTodead.h"

#include "data/GameMain.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/core/PropertyBase.h"

void FallTodead::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject) return;
  auto* property = collision.gameObject->GetComponent<PropertyBase>();
  if (!property) return;
  engine::Log::Error("Dead! " + gameObject().name());
  engine::Log::Error("Sceneling " + collision.gameObject->name());
  if (engine::Transform* parent = transform().parent()) engine::Log::Error(parent->gameObject().name());
  property->LostHp(static_cast<int>(hurtHP), transform().position());
}

void FallTodead::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& target = other.gameObject();
  auto* property = target.GetComponent<PropertyBase>();
  if (!property) return;
  property->LostHp(static_cast<int>(hurtHP), transform().position());
  // LostHp has to run before this test, which reads its outcome. Comparing the target with
  // CurrentPlayer keeps an enemy's death from freezing the camera.
  if (property->IsDead() && GameMain::CurrentPlayer.get() == &target && GameMain::cameraContral)
    GameMain::cameraContral->IsFroze = true;
}

void FallTodead::Reflect(engine::TypeInfo<FallTodead>& t) { t.Field("hurtHP", &FallTodead::hurtHP, "damage dealt"); }
