#pragma once
// The robot boss's missile collector, on the boss root "BOSS". While `Open`, risen missiles
// are held (switched off) and Launch sets them down as a row in front of the boss with one
// gap; while closed, each missile takes the current missile set's numbers and falls alone.
#include <glm/glm.hpp>
#include <vector>

#include "enemies/boss/BossData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class AIMissle;
class EnemyBossUnitHandle;

class BossMissileCollect : public engine::Component {
 public:
  // Distance between two missiles of the row, and from the boss to the row.
  static constexpr float kRowStep = 1.5f;
  static constexpr float kRowStart = 2.0f;

  // The cached collector, else the first in the scene, else one added to "BOSS"; null
  // (logged "No BOSS!") without that object.
  static BossMissileCollect* Instance();

  void Start() override;

  // A missile's rise has ended.
  void Collected(AIMissle& missile);
  // The marker of a missile that falls on its own; none while missiles are held.
  void CreateTargetEffect(glm::vec3 position);
  void ClearList() { missileList.clear(); }
  // Releases the held missiles as a row with one gap; those beyond the set's Number go.
  void Launch();

  static void Reflect(engine::TypeInfo<BossMissileCollect>& t);

  inline static engine::Ref<BossMissileCollect> bossMissileCollect;

  engine::Ref<BossData> bossData;
  engine::Ref<EnemyBossUnitHandle> enemyBossUnitHandle;
  bool Open = false;
  std::vector<engine::Ref<AIMissle>> missileList;

 private:
  BossData::MissileType MissileType();
  // Writes the set's fall speed, homing angle and damage into the missile.
  void Arm(AIMissle& missile);
};
