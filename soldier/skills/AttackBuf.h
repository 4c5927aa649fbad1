#pragma once
// Raises the ray damage of every gun muzzle of the player while it runs.
#include <vector>

#include "engine/scene/Object.h"
#include "soldier/skills/BufBase.h"
#include "soldier/skills/PlayerEmitters.h"
#include "soldier/weapons/BulletEmitter.h"

class AttackBuf : public BufBase {
 public:
  void Start() override;
  bool Active() override;
  void Deactive() override;

  static void Reflect(engine::TypeInfo<AttackBuf>& t);

  PlayerEmitters emitters;  // the player's own muzzle list
  float AttackBounds = 1.0f;

 protected:
  // The skill's name in the log line of a scene without a player.
  virtual const char* LogName() const { return "AttackBuf"; }
};
