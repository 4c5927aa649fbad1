#pragma once
// Refills the player's hit points when started; its end changes nothing.
#include "engine/scene/Object.h"
#include "soldier/skills/BufBase.h"

class PlayerProperty;

class GetHPBuf : public BufBase {
 public:
  void Start() override;
  bool Active() override;

  static void Reflect(engine::TypeInfo<GetHPBuf>& t);

  engine::Ref<PlayerProperty> playerProperty;
};
