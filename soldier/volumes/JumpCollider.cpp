/*
 * Calls JumpDownAnimation when a contact begins and JumpUpAnimation when it ends, on the
 * controller looked up once on the parent in Awake; without a parent or controller, contacts do
 * nothing.
 */
#include "soldier/volumes/JumpCollider.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void JumpCollider::Awake() {
  if (engine::Transform* parent = transform().parent()) playerContral = parent->GetComponent<PlayerContral>();
}

void JumpCollider::OnTriggerEnter(engine::Collider& /*other*/) {
  if (playerContral) playerContral->JumpDownAnimation();
}

void JumpCollider::OnTriggerExit(engine::Collider& /*other*/) {
  if (playerContral) playerContral->JumpUpAnimation();
}

void JumpCollider::Reflect(engine::TypeInfo<JumpCollider>& t) {
  t.Field("playerContral", &JumpCollider::playerContral, "the parent's controller");
}
