#pragma once
// Adds an energy-ball shield to the player, unarmed; each start arms it with the player's
// full hit points. The shield outlasts the duration until its own hit points are used up.
#include <glm/glm.hpp>

#include "engine/scene/Object.h"
#include "soldier/skills/BufBase.h"

class PlayerProperty;
class ProtectBall;

class ProtectBallBuf : public BufBase {
 public:
  void Start() override;
  bool Active() override;
  void Deactive() override {}

  static void Reflect(engine::TypeInfo<ProtectBallBuf>& t);

  glm::vec2 ProtectRange{1.0f, 1.0f};
  int HP = 100;
  engine::Ref<ProtectBall> protectBall;
  engine::Ref<PlayerProperty> playerProperty;
};
