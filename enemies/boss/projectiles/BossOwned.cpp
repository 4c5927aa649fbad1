/*
 * Judges by the components on the topmost object of the hierarchy, so touching any child collider
 * counts as touching the whole boss or shot.
 */
#include "enemies/boss/projectiles/BossOwned.h"

#include "enemies/boss/EnemyBossUnitHandle.h"
#include "enemies/boss/projectiles/AIMissle.h"
#include "enemies/boss/projectiles/TracePlayer.h"
#include "engine/scene/GameObject.h"

bool IsBossOwned(const engine::GameObject& go) {
  const engine::GameObject& root = go.transform().root().gameObject();
  return root.GetComponent<EnemyBossUnitHandle>() || root.GetComponent<TracePlayer>() || root.GetComponent<AIMissle>();
}
