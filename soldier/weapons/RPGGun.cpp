/*
 * Swaps two rocket models around a reload: SetReload starts the loading clip, and Reload, polled
 * every frame, swaps back after it.
 */
#include "soldier/weapons/RPGGun.h"

#include "engine/animation/Animation.h"
#include "soldier/weapons/ActiveTree.h"

void RPGGun::SetReload() {
  if (!Bullet) return;
  SetActiveRecursively(*Bullet, true);
  // Starts from nothing, so the full-size rocket doesn't show before the clip scales it.
  Bullet->transform().SetLocalScale(glm::vec3(0.0f));
  if (Bullet2) SetActiveRecursively(*Bullet2, false);
  if (auto* anim = Bullet->GetComponent<engine::Animation>()) anim->Play();
}

void RPGGun::Reload() {
  // An active Bullet is the only mark of a load under way.
  if (!Bullet || !Bullet->activeSelf()) return;
  auto* anim = Bullet->GetComponent<engine::Animation>();
  // Without an Animation, the next call swaps back at once.
  if (anim && anim->isPlaying()) return;
  SetActiveRecursively(*Bullet, false);
  if (Bullet2) SetActiveRecursively(*Bullet2, true);
}

void RPGGun::Reflect(engine::TypeInfo<RPGGun>& t) {
  t.Base<GunBase>()
      .Field("Bullet", &RPGGun::Bullet, "rocket model shown while loading; its default clip grows it into place")
      .Field("Bullet2", &RPGGun::Bullet2, "rocket model shown the rest of the time");
}
