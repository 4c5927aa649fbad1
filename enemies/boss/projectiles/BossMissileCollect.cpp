/*
 * Missiles report here when their rise ends, and `Open` decides whether they join missileList or
 * are armed at once. Launch later places the held ones side by side, arms them and empties the
 * list. The numbers come from BossData at the moment of arming, so held missiles get the set that
 * is current at launch, not the one from their rise.
 */
#include "enemies/boss/projectiles/BossMissileCollect.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "enemies/boss/EnemyBossUnitHandle.h"
#include "enemies/boss/projectiles/AIMissle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/World.h"

BossMissileCollect* BossMissileCollect::Instance() {
  return engine::FindOrAddSceneSingleton(bossMissileCollect, "BOSS", "No BOSS!");
}

void BossMissileCollect::Start() { bossData = GetComponent<BossData>(); }

BossData::MissileType BossMissileCollect::MissileType() {
  // A collector added during the fight may be asked before its first frame.
  if (!bossData) bossData = GetComponent<BossData>();
  return bossData ? bossData->missileType : BossData::DefaultMissileType();
}

void BossMissileCollect::Arm(AIMissle& missile) {
  const BossData::MissileType set = MissileType();
  missile.Speed = set.Speed;
  missile.UpdateAngle = set.UpdateAngle;
  missile.Damage = set.Attack;
}

void BossMissileCollect::Collected(AIMissle& missile) {
  // Closed, the held list is normally empty, so a missile is destroyed only if Number is 0 or
  // less, or if enough missiles are still held from before.
  if (Open) {
    missileList.emplace_back(&missile);
    missile.gameObject().SetActive(false);
  } else if (static_cast<int>(missileList.size()) >= MissileType().Number) {
    engine::Destroy(&missile.gameObject());
  } else {
    Arm(missile);
  }
}

void BossMissileCollect::CreateTargetEffect(glm::vec3 position) {
  if (Open) return;
  char text[96];
  std::snprintf(text, sizeof(text), "CreateTargetEffect  (%.1f, %.1f, %.1f)", position.x, position.y, position.z);
  engine::Log::Error(text);
  if (EffectSystem* effects = EffectSystem::Instance()) effects->EffectAim(position);
}

void BossMissileCollect::Launch() {
  if (!enemyBossUnitHandle) enemyBossUnitHandle = GetComponent<EnemyBossUnitHandle>();
  const EnemyBossUnitHandle* brain = enemyBossUnitHandle.get();
  // Without a boss brain the row extends towards negative x, as for an orientation other than
  // Right.
  const float side = brain && brain->CurrentOrient() == EnemyBossUnitHandle::Orient::Right ? 1.0f : -1.0f;
  const glm::vec3 base =
      (brain ? brain->transform().position() : transform().position()) + glm::vec3(kRowStart * side, 0.0f, 0.0f);
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  const float z = player ? player->transform().position().z : base.z;

  const int number = MissileType().Number;
  const int count = static_cast<int>(missileList.size());
  // The gap is an index into the row: the missile at that index is moved one extra step outwards.
  // At index 0 the whole row just starts one step further away.
  const int gap = engine::Random::Range(0, std::min(count, number));  // 0 when that is 0
  EffectSystem* effects = EffectSystem::Instance();
  float offset = 0.0f;
  for (int index = 0; index < count; ++index) {
    AIMissle* missile = missileList[static_cast<size_t>(index)].get();
    if (!missile) continue;  // destroyed while held
    if (index >= number) {
      engine::Destroy(&missile->gameObject());
      continue;
    }
    missile->gameObject().SetActive(true);
    // With the base at x 2, side 1 and gap 1, three missiles land at x 3.5, 6.5 and 8, leaving 5
    // free.
    if (index == gap) offset += kRowStep * side;  // the empty slot
    offset += kRowStep * side;
    // The height reached in the rise is kept; only x and z change.
    missile->transform().SetPosition(glm::vec3(base.x + offset, missile->transform().position().y, z));
    // The hover is cut to a tenth, so 3 s become 0.3 s and the row falls soon after it appears.
    missile->FlyTime *= 0.1f;
    Arm(*missile);
    if (effects) effects->EffectAim(glm::vec3(base.x + offset, base.y + 0.1f, z));
  }
  // Emptied so that a second Launch cannot place the same missiles again.
  missileList.clear();
}

void BossMissileCollect::Reflect(engine::TypeInfo<BossMissileCollect>& t) {
  t.Field("enemyBossUnitHandle", &BossMissileCollect::enemyBossUnitHandle,
          "the boss brain whose side and position place the row")
      .Field("Open", &BossMissileCollect::Open, "risen missiles are held for a row launch");
}
