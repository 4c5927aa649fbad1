/*
 * Runs a timed burst cycle against a point looked up once at start. Each frame first settles
 * whether firing is allowed and the point is in view, then works the gun, then advances the timer
 * and tilts the body. The timer and shot counter carry the cycle from frame to frame, so losing
 * sight pauses a burst instead of resetting it.
 */
#include "enemies/support/PaotaContral.h"

#include <cmath>

#include "data/GameMain.h"
#include "enemies/support/DepthTurn.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "soldier/core/PropertyBase.h"

void PaotaContral::Start() {
  m_player = GameMain::CurrentPlayer;
  if (m_player) TargetPoint = m_player->transform().Find("EYE");
}

bool PaotaContral::IsInView() const {
  // Needs a valid TargetPoint, which Update ensures by asking HoldsFire first. With MaxRadian 1,
  // dx 2 and dz 3 give 1.5 and count as in view; dx 3 and dz 2 give 0.67 and do not.
  const glm::vec3 d = transform().position() - TargetPoint->position();
  if (d.x == 0.0f) return true;
  return std::abs(d.z / d.x) > MaxRadian;
}

// Without a player's eye to aim at, and once its own hit points are gone, the turret is
// silent: a wrecked gun does not go on shooting.
bool PaotaContral::HoldsFire() const {
  if (auto* property = GetComponent<PropertyBase>(); property && property->IsDead()) return true;
  return !TargetPoint;
}

void PaotaContral::Update() {
  if (!TargetPoint && !reportedNoTarget_) {
    engine::Log::Error(gameObject().name() + ": the turret has no player \"EYE\" to aim at; it holds fire");
    reportedNoTarget_ = true;
  }
  if (HoldsFire() || !IsInView()) {
    if (bulletEmitter) bulletEmitter->UnFire();
    return;
  }
  if (bulletEmitter) {
    bulletEmitter->transform().LookAt(*TargetPoint);
    if (time > deltaTime) {
      // Only a Fire that reports success is counted, so frames in which the gun declines do not
      // shorten the burst. After the last counted shot, the next pass through here resets both
      // counters and fires nothing.
      if (bullet >= deltaTBullet) {
        time = 0.0f;
        bullet = 0.0f;
        bulletEmitter->UnFire();
      } else if (bulletEmitter->Fire()) {
        bullet += 1.0f;
      }
    }
  }
  time += engine::Time::deltaTime();
  const glm::vec3 d = transform().position() - TargetPoint->position();
  glm::vec3 euler = transform().localEulerAngles();
  euler.z = depth_turn::Degrees(d.x, d.z, MaxZRotation);
  transform().SetLocalEulerAngles(euler);
}

void PaotaContral::Reflect(engine::TypeInfo<PaotaContral>& t) {
  t.Field("MaxRadian", &PaotaContral::MaxRadian, "view cone: the player is in view while |dz / dx| exceeds it")
      .Field("m_player", &PaotaContral::m_player, "the current player, taken at start")
      .Field("bulletEmitter", &PaotaContral::bulletEmitter, "the turret's gun; the burst turns its transform")
      .Field("MaxZRotation", &PaotaContral::MaxZRotation, "degrees of body tilt per unit of dx / dz")
      .Field("deltaTime", &PaotaContral::deltaTime, "seconds between bursts")
      .Field("time", &PaotaContral::time, "burst timer")
      .Field("deltaTBullet", &PaotaContral::deltaTBullet, "shots per burst")
      .Field("bullet", &PaotaContral::bullet, "shots fired in this burst")
      .Field("TargetPoint", &PaotaContral::TargetPoint, "the player's \"EYE\", taken at start");
}
