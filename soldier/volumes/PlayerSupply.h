#pragma once
// A pick-up of health, experience or money; armed a moment after it appears so a drop on
// the player is not taken at once.
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"

class PlayerSupply : public engine::Component {
 public:
  enum class TYPE { HP = 0, EXP = 1, MONEY = 2 };

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeInfo<PlayerSupply>& t);

  TYPE type = TYPE::HP;
  int num = 10;
  float EffectTime = 1.0f;
  float m_time = 0.0f;
};
