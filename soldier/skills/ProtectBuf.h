#pragma once
// Cuts the damage the player takes while it runs.
#include "engine/scene/Object.h"
#include "soldier/skills/BufBase.h"

class PlayerProperty;

class ProtectBuf : public BufBase {
 public:
  void Start() override;
  bool Active() override;
  void Deactive() override;

  static void Reflect(engine::TypeInfo<ProtectBuf>& t);

  engine::Ref<PlayerProperty> playerProperty;
  float protectRate = 0.9f;
};
