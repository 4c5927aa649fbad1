#pragma once
// What an enemy helicopter of a mission level does with its mover: a troop drop, a
// fly-through or a bomb run over the player's lane. Each run ends with the helicopter
// removed, so none stays behind for the rest of a level or a run.
#include <glm/glm.hpp>

#include "enemies/aircraft/HelicopterContral.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class AIHelicopter : public engine::Component {
 public:
  enum class HelicopterType { LOAD = 0, ATTACK = 1, STATIC = 2, MISSILE_H = 3, MISSILE_V = 4 };

  // Past these the fly-through and the bomb run are out of the level.
  static constexpr float kAttackExitX = -20.0f;
  static constexpr float kBombRunExitZ = -15.0f;
  // The troop carrier leaves towards this far above its destination.
  static constexpr glm::vec3 kClimb{0.0f, 10.0f, 0.0f};

  void Start() override;
  void LateUpdate() override;

  static void Reflect(engine::TypeInfo<AIHelicopter>& t);

  HelicopterType type = HelicopterType::STATIC;
  engine::Ref<HelicopterContral> m_contral;
  float limitZ = 0.0f;
  // The object removed when the run ends: the template's root that holds the helicopter
  // with its destination and drop zone; the helicopter's own object when not set.
  engine::Ref<engine::GameObject> holder;

 private:
  void TroopDrop(HelicopterContral& mover);
  void FlyThrough(HelicopterContral& mover);
  void BombRun(HelicopterContral& mover);
  void StartBombRun(HelicopterContral& mover);
  // A standing start towards the point.
  static void SetOff(HelicopterContral& mover, glm::vec3 destination);
  void Remove();

  bool m_underway = false;  // the leg that ends in the removal has begun
  glm::vec3 m_exit{0.0f};   // where the troop carrier leaves the level
  glm::vec3 m_climbDirection{0.0f};
};
