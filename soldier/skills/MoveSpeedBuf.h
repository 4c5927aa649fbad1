#pragma once
// Faster running while it runs; starts itself before its first frame.
#include "engine/scene/Object.h"
#include "soldier/skills/BufBase.h"

class PlayerContral;

class MoveSpeedBuf : public BufBase {
 public:
  void Start() override;
  bool Active() override;
  void Deactive() override;

  static void Reflect(engine::TypeInfo<MoveSpeedBuf>& t);

  engine::Ref<PlayerContral> playerContral;
  float MoveSpeedRate = 1.0f;
};
