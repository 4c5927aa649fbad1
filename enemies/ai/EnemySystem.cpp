/*
 * Reuses switched-off enemies before making new ones. Recycle switches an enemy off and pushes it
 * on the stack; CreateEnemy pops the latest one, or instantiates the prefab once the stack has run
 * out.
 */
#include "enemies/ai/EnemySystem.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/World.h"
#include "soldier/weapons/ActiveTree.h"

EnemySystem* EnemySystem::Instance() {
  return engine::FindOrAddSceneSingleton(enemySystem, "EnemySystem", "No EnemySystem  Sceneling!");
}

// An enemy destroyed while pooled (with its scene) is passed over.
void EnemySystem::CreateEnemy(glm::vec3 Position, glm::vec3 /*Direction*/, glm::quat Quater) {
  while (!enemyStack.Empty()) {
    engine::Ref<engine::GameObject> enemy = enemyStack.Pop();
    if (!enemy) continue;
    // The enemy is moved while still switched off, so it does not come on at the place where it
    // was recycled.
    enemy->transform().SetPosition(Position);
    enemy->transform().SetRotation(Quater);
    SetActiveRecursively(*enemy, true);
    return;
  }
  if (!prefabEnemy) {
    engine::Log::Error(gameObject().name() + ": EnemySystem has no prefabEnemy to make an enemy from");
    return;
  }
  engine::Instantiate(prefabEnemy, Position, Quater);
}

void EnemySystem::Recycle(engine::GameObject* enemy) {
  if (!enemy) return;
  engine::Log::Info(enemy->name());
  SetActiveRecursively(*enemy, false);
  enemyStack.Push(engine::Ref<engine::GameObject>(enemy));
}

void EnemySystem::Reflect(engine::TypeInfo<EnemySystem>& t) {
  t.Field("prefabEnemy", &EnemySystem::prefabEnemy, "the enemy template made when the pool is empty");
}
