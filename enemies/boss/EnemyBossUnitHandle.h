#pragma once
// The robot boss's brain on the boss root "BOSS": plays the boss timeline and knows which
// way the boss faces (its position is its object's). The boss faces left, toward the
// player's side of the arena, until something turns it.
#include "enemies/boss/ScriptUnitHandle.h"
#include "engine/scene/Registry.h"

class EnemyBossUnitHandle : public ScriptUnitHandle {
 public:
  enum class Orient { Left = 0, Right = 1 };
  enum class BossPosition { Left = 0, Middle = 1, Right = 2 };

  void Start() override;

  Orient CurrentOrient() const { return m_orient; }

  // Hit points of the boss's RobotBossProperty from the enemy table at the chosen
  // character's level; a level or row the table lacks keeps the hit points as they are.
  void SetBossLevel();

  static constexpr int kBossEnemyId = 2016;  // the boss's row of the enemy table

  static void Reflect(engine::TypeInfo<EnemyBossUnitHandle>& t);

  Orient m_orient = Orient::Left;
};
