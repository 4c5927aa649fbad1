#pragma once
// A gun model: holds its muzzle and the hook the soldier's hit points call while the
// magazine is empty.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/weapons/BulletEmitter.h"

class GunBase : public engine::Component {
 public:
  // Without a muzzle set in the scene, takes the one on the object named "Emitter".
  void Start() override;
  virtual void SetReload() {}

  static void Reflect(engine::TypeInfo<GunBase>& t);

  engine::Ref<BulletEmitter> emitter;
};
