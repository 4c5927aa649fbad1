#pragma once
// Faster fire and faster rockets from every gun muzzle of the player while it runs.
#include <vector>

#include "engine/scene/Object.h"
#include "soldier/skills/BufBase.h"
#include "soldier/skills/PlayerEmitters.h"
#include "soldier/weapons/BulletEmitter.h"

class ShootSpeedBuf : public BufBase {
 public:
  void Start() override;
  bool Active() override;
  void Deactive() override;

  static void Reflect(engine::TypeInfo<ShootSpeedBuf>& t);

  PlayerEmitters emitters;  // the player's own muzzle list
  float frequencyRate = 1.0f;
  float bulletSpeedRate = 1.0f;
};
