#pragma once
// Fills every magazine beyond reach while it runs and leaves it full at the end.
#include <vector>

#include "engine/scene/Object.h"
#include "soldier/skills/BufBase.h"
#include "soldier/skills/PlayerEmitters.h"
#include "soldier/weapons/BulletEmitter.h"

class InfiniteBulletBuf : public BufBase {
 public:
  void Start() override;
  bool Active() override;
  void Deactive() override;

  static void Reflect(engine::TypeInfo<InfiniteBulletBuf>& t);

  PlayerEmitters emitters;  // the player's own muzzle list
};
