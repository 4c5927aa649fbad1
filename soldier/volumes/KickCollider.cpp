/*
 * Counts down the volume's live frames and passes each touched soldier on to RecedeAnimation.
 */
#include "soldier/volumes/KickCollider.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

void KickCollider::Update() {
  // The decrement comes before the test, so the 5 set by OnEnable reaches 0 on the fifth Update.
  if (--KickFrame <= 0) gameObject().SetActive(false);
}

void KickCollider::Kick(engine::Collider& other) {
  engine::Log::Info("Kick");
  playerContral = other.gameObject().GetComponent<PlayerContral>();
  if (!playerContral) return;
  engine::Log::Info("Kick");
  playerContral->RecedeAnimation();
}

void KickCollider::Reflect(engine::TypeInfo<KickCollider>& t) {
  t.Field("playerContral", &KickCollider::playerContral, "the last soldier touched")
      .Field("KickFrame", &KickCollider::KickFrame, "live frames left");
}
