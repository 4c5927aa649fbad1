/*
 * Toggles the model between full and zero scale instead of deactivating it, so the object stays
 * active throughout; Reflect registers both methods under the names that messages use to reach
 * them.
 */
#include "soldier/projectiles/BulletContral.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

void BulletContral::Start() {
  m_renderer = engine::Ref<engine::SkinnedMeshRenderer>(GetComponentInChildren<engine::SkinnedMeshRenderer>());
}

void BulletContral::Appear() {
  transform().SetLocalScale(glm::vec3(1.0f));
  engine::Log::Info("Appear");
}

void BulletContral::Disappear() {
  transform().SetLocalScale(glm::vec3(0.0f));
  engine::Log::Info("Disappear");
}

void BulletContral::Reflect(engine::TypeInfo<BulletContral>& t) {
  t.Message("Appear", &BulletContral::Appear).Message("Disappear", &BulletContral::Disappear);
}
