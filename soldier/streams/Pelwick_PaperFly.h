#pragma once
// The gun's particle stream: small quads thrown out along the gun's up direction, each at
// its own tilt, falling under amplified gravity and fading over one cycle before they
// start over from the gun. The object carrying it is kept at the origin.
#include "soldier/streams/GunQuadStream.h"

class Pelwick_PaperFly : public GunQuadStream {
 public:
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

  static void Reflect(engine::TypeInfo<Pelwick_PaperFly>& t) { t.Base<GunQuadStream>(); }

 protected:
  const char* StreamName() const override { return "Pelwick_PaperFly"; }
  // Unseen and at its cycle's end until it first leaves, at a random tilt.
  void Prepare(Bullet& b) const override;
};
