#pragma once
// A rocket launcher: while it reloads, a rocket model grows into place by its loading clip;
// the rest of the time the loaded rocket model shows.
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/weapons/GunBase.h"

class RPGGun : public GunBase {
 public:
  // A launcher does not look for a muzzle of its own.
  void Start() override {}
  void Update() override { Reload(); }
  void SetReload() override;
  // Once the loading clip has ended, swaps back to the loaded rocket.
  void Reload();

  static void Reflect(engine::TypeInfo<RPGGun>& t);

  engine::Ref<engine::GameObject> Bullet;   // the rocket shown while loading, with the loading clip
  engine::Ref<engine::GameObject> Bullet2;  // the rocket shown the rest of the time
};
