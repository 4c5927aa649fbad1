/*
 * Leans the parent's controller towards the listed enemy that entered the trigger first. The
 * trigger callbacks keep the list in order of entry, and LateUpdate prunes it before aiming at its
 * front. With no target, or when not firing right, the lean is written as 0.
 */
#include "soldier/volumes/AutoAim.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"

void AutoAim::Awake() {
  enemyTransformList.clear();
  if (engine::Transform* parent = transform().parent()) playerContral = parent->GetComponent<PlayerContral>();
}

void AutoAim::OnTriggerEnter(engine::Collider& other) {
  engine::Transform* t = &other.transform();
  const bool known = std::any_of(enemyTransformList.begin(), enemyTransformList.end(),
                                 [t](const engine::Ref<engine::Transform>& e) { return e.get() == t; });
  // One entry per transform, so the single erase in OnTriggerExit removes it completely.
  if (!known) enemyTransformList.emplace_back(t);
}

void AutoAim::OnTriggerExit(engine::Collider& other) {
  engine::Transform* t = &other.transform();
  auto it = std::find_if(enemyTransformList.begin(), enemyTransformList.end(),
                         [t](const engine::Ref<engine::Transform>& e) { return e.get() == t; });
  if (it != enemyTransformList.end()) enemyTransformList.erase(it);
}

void AutoAim::LateUpdate() {
  const float ownX = transform().position().x;
  // One stale entry leaves per frame; a destroyed enemy reads as a null handle and is stale too.
  for (auto it = enemyTransformList.begin(); it != enemyTransformList.end(); ++it) {
    if (!*it || !(*it)->gameObject().activeInHierarchy() || (*it)->position().x < ownX) {
      enemyTransformList.erase(it);
      // The erase invalidates the iterator, so the loop has to stop here.
      break;
    }
  }
  if (!playerContral) return;
  float lean = 0.0f;
  // The front can still be null when several enemies vanish together.
  if (playerContral->FireOrient() == ContralBase::ORIENT::FIRE_RIGHT && !enemyTransformList.empty() &&
      enemyTransformList.front()) {
    const glm::vec3 d = enemyTransformList.front()->position() - playerContral->transform().position();
    // The absolute x keeps the angle within a quarter turn either way, scaled to -1 to 1: a target
    // 45 degrees up gives 0.5.
    lean = 2.0f * std::atan2(d.y, std::fabs(d.x)) / std::numbers::pi_v<float>;
  }
  playerContral->SetLeanFire(lean);
  playerContral->SetLean(lean);
}

void AutoAim::Reflect(engine::TypeInfo<AutoAim>& t) {
  t.Field("enemyTransformList", &AutoAim::enemyTransformList, "enemies in the zone, in order of entry")
      .Field("playerContral", &AutoAim::playerContral, "the parent's controller");
}
