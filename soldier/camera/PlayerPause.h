#pragma once
// An arena lock: two walls either side of a stretch of the level, switched on to keep the
// player in while an encounter runs; the locked span is noted on the side-scroll camera.
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class PlayerPause : public engine::Component {
 public:
  // A plain lock closes before its first frame and opens whenever it is disabled;
  // encounters replace both and lock and unlock themselves.
  void Start() override { LockCamera(); }
  void OnDisable() override { UnLockCamera(); }

  // Both do nothing unless both walls are set; no count of nested locks is kept.
  void LockCamera();
  void UnLockCamera();

  static void Reflect(engine::TypeInfo<PlayerPause>& t);

  engine::Ref<engine::BoxCollider> LeftBarrier;
  engine::Ref<engine::BoxCollider> RightBarrier;
};
