#pragma once
// Ejected casings: a fixed set of quads leaves the gun along its up direction, falls under
// amplified gravity, fades over one cycle and returns to the gun. One mesh, world-space
// vertices: the object carrying it stays at the origin.
#include "soldier/streams/GunQuadStream.h"

class BulletFlyEffect : public GunQuadStream {
 public:
  void Update() override;

  static void Reflect(engine::TypeInfo<BulletFlyEffect>& t) { t.Base<GunQuadStream>(); }

 protected:
  const char* StreamName() const override { return "BulletFlyEffect"; }
  // Opaque at the start, flat.
  void Prepare(Bullet& b) const override;
};
