#pragma once
// The armour shield on the player: gives back part of every loss of the player's hit
// points, paid from its own; it shows nothing.
#include <glm/glm.hpp>

#include "engine/scene/Object.h"
#include "soldier/core/PropertyBase.h"

class PlayerProperty;

class ProtectCloth : public PropertyBase {
 public:
  void Start() override;
  void LateUpdate() override;

  void Initial(int Hp, glm::vec2 Range);

  static void Reflect(engine::TypeInfo<ProtectCloth>& t);

  engine::Ref<PlayerProperty> playerProperty;
  int ProHP = 0;
  glm::vec2 ProtectRange{0.5f, 0.6f};
};
