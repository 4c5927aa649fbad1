#pragma once
// Multiplies every magazine of the player by Bouns while it runs, filled to the new size;
// the end brings the magazines back to their size, keeping what is left up to it.
#include <vector>

#include "engine/scene/Object.h"
#include "soldier/skills/BufBase.h"
#include "soldier/skills/PlayerEmitters.h"
#include "soldier/weapons/BulletEmitter.h"

class DoubleBulletBuf : public BufBase {
 public:
  void Start() override;
  bool Active() override;
  void Deactive() override;

  static void Reflect(engine::TypeInfo<DoubleBulletBuf>& t);

  PlayerEmitters emitters;  // the player's own muzzle list
  int Bouns = 2;

 private:
  // The factor the magazines are grown by right now (1 when not grown): a restart while
  // running only refills, and the end divides by what was really applied.
  int applied_ = 1;
};
