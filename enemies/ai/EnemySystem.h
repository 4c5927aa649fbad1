#pragma once
// The scene's pool of switched-off enemies, kept for reuse instead of being destroyed.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "data/KRV_Queue.h"
#include "data/Stack_Krv.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class EnemySystem : public engine::Component {
 public:
  // The cached instance, else the first in the scene, else one added to the object
  // "EnemySystem"; none (logged) when that object is missing.
  static EnemySystem* Instance();

  // The last enemy handed back, placed and switched on; a new one from prefabEnemy when
  // the pool is empty. Direction is not used.
  void CreateEnemy(glm::vec3 Position, glm::vec3 Direction, glm::quat Quater);
  // Switches the enemy off with all its parts and keeps it for the next CreateEnemy.
  void Recycle(engine::GameObject* enemy);
  void HandleDead(engine::GameObject* enemy) { Recycle(enemy); }

  static void Reflect(engine::TypeInfo<EnemySystem>& t);

  inline static engine::Ref<EnemySystem> enemySystem;
  Stack_Krv<engine::Ref<engine::GameObject>> enemyStack;
  KRV_Queue<engine::Ref<engine::GameObject>> deadEnemyQueue;
  std::shared_ptr<engine::Prefab> prefabEnemy;
};
