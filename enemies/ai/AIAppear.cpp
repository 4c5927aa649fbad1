#include "enemies/ai/AIAppear.h"

#include <glm/glm.hpp>

#include "data/GameMain.h"
#include "engine/scene/Transform.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/weapons/ActiveTree.h"

void AIAppear::Start() { StartRoutine(StartUp()); }

// The enemy is the object that made the proxy its child, not the root above it: enemies
// stand inside buildings, and the building must stay on.
engine::Routine AIAppear::StartUp() {
  Player = GameMain::CurrentPlayer;
  if (!AppearObject)
    if (engine::Transform* parent = transform().parent()) AppearObject = &parent->gameObject();
  transform().SetParent(nullptr, true);
  if (!Player || glm::distance(transform().position(), Player->transform().position()) <= appearDistance) co_return;
  // The sleep comes a second later even when the player has come closer meanwhile; the
  // next per-frame step wakes the enemy again then.
  co_await engine::WaitForSeconds(1.0f);
  if (AppearObject) SetActiveRecursively(*AppearObject, false);
}

void AIAppear::Update() {
  if (!AppearObject || !Player) return;
  const float d = glm::distance(transform().position(), Player->transform().position());
  if (d < appearDistance) {
    if (!AppearObject->activeSelf()) SetActiveRecursively(*AppearObject, true);
    return;
  }
  // A proxy still under its enemy (before its start) never sends it to sleep.
  if (AppearObject->activeSelf() && !IsInCamera() && !transform().parent()) {
    SetActiveRecursively(*AppearObject, false);
    glm::vec3 at = transform().position();
    at.x = AppearObject->transform().position().x;
    transform().SetPosition(at);
  }
}

bool AIAppear::IsInCamera() const {
  if (!AppearObject || !GameMain::cameraContral) return false;
  const glm::vec2 range = GameMain::cameraContral->CameraRange();
  const float x = AppearObject->transform().position().x;
  return x > range.x && x < range.y;
}

void AIAppear::OnEnbale() {
  if (Player) transform().SetPosition(Player->transform().position());
}

void AIAppear::Reflect(engine::TypeInfo<AIAppear>& t) {
  t.Field("appearDistance", &AIAppear::appearDistance, "wake-up radius around the proxy")
      .Field("AppearObject", &AIAppear::AppearObject, "the enemy; the object that made the proxy when not set")
      .Field("Player", &AIAppear::Player, "the player, taken at start");
}
