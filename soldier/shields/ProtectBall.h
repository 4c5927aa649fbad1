#pragma once
// The energy-ball shield on the player: gives back part of every loss of the player's hit
// points and shows the ball on the side the hit came from.
#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "soldier/core/PropertyBase.h"

class PlayerProperty;

class ProtectBall : public PropertyBase {
 public:
  void Start() override;
  void LateUpdate() override;

  void Initial(int Hp, glm::vec2 Range);

  static void Reflect(engine::TypeInfo<ProtectBall>& t);

  engine::Ref<PlayerProperty> playerProperty;
  int ProHP = 0;
  glm::vec2 ProtectRange{0.5f, 0.6f};
  engine::Ref<engine::GameObject> Ball;
};
