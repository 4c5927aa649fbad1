/*
 * Counts time up in Update and lets a shot through when more than one period has passed and a
 * round is left. The derived weapons call Gate first in Fire and shoot only after it has passed.
 */
#include "enemies/robots/weapons/RobotWeaponBase.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

void RobotWeaponBase::Update() { time += engine::Time::deltaTime(); }

bool RobotWeaponBase::Fire(float in_lean) { return Gate(in_lean); }

bool RobotWeaponBase::Gate(float in_lean) {
  // Stored even when the shot is refused, so weapons that aim every frame follow the lean between
  // shots.
  lean = in_lean;
  // Written as a negation so that a NaN period is caught along with zero and negative ones.
  if (!(circle > 0.0f)) {
    if (!reportedPeriod_)
      engine::Log::Error(gameObject().name() + ": robot weapon period " + std::to_string(circle) +
                         " is not above 0; it holds fire");
    reportedPeriod_ = true;
    return false;
  }
  if (!(time > circle) || currentAmmo <= 0) return false;
  // The excess is dropped: with a period of 0.5 and frames of 0.2 seconds, a shot goes every 0.6
  // seconds.
  time = 0.0f;
  --currentAmmo;
  return true;
}

void RobotWeaponBase::Reflect(engine::TypeInfo<RobotWeaponBase>& t) {
  t.Field("circle", &RobotWeaponBase::circle, "seconds between shots")
      .Field("time", &RobotWeaponBase::time, "seconds since the last shot")
      .Field("currentAmmo", &RobotWeaponBase::currentAmmo, "shots left")
      .Field("maxAmmo", &RobotWeaponBase::maxAmmo, "capacity; unused")
      .Field("DamageUp", &RobotWeaponBase::DamageUp, "upper damage bound")
      .Field("DamageDown", &RobotWeaponBase::DamageDown, "lower damage bound")
      .Field("BulletSpeed", &RobotWeaponBase::BulletSpeed, "speed of bullets and rockets")
      .Field("lean", &RobotWeaponBase::lean, "aim of the last shot: -1 down, 0 level, 1 up");
}
