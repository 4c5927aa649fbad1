/*
 * Writes one log line per trigger or collision entry, passing over a collision that carries no
 * game object; no state changes.
 */
#include "soldier/shields/ProtectEffect.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"

void ProtectEffect::OnTriggerEnter(engine::Collider& other) { engine::Log::Info(other.gameObject().name()); }

void ProtectEffect::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) engine::Log::Info(collision.gameObject->name());
}
