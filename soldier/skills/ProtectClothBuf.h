#pragma once
// Adds an armour shield to the player, unarmed; each start arms it with HP shield hit
// points. The shield outlasts the duration until its own hit points are used up.
#include <glm/glm.hpp>

#include "engine/scene/Object.h"
#include "soldier/skills/BufBase.h"

class ProtectCloth;

class ProtectClothBuf : public BufBase {
 public:
  void Start() override;
  bool Active() override;
  void Deactive() override {}

  static void Reflect(engine::TypeInfo<ProtectClothBuf>& t);

  glm::vec2 ProtectRange{0.5f, 0.6f};
  int HP = 100;
  engine::Ref<ProtectCloth> protectCloth;
};
