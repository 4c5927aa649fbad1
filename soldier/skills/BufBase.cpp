/*
 * Runs two independent clocks: time_l counts up through the duration, time_c counts down the
 * cooldown. Active sets both and Update advances them, calling Deactive once the duration is
 * exceeded. An override of Active calls this one first and applies its change after a true result.
 */
#include "soldier/skills/BufBase.h"

#include <string>

#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "soldier/controller/PlayerProperty.h"

void BufBase::Start() { Clear(); }

void BufBase::Clear() {
  time_l = 0.0f;
  time_c = 0.0f;
  isActive = false;
}

bool BufBase::Active() {
  // The running state is not tested: with CordDownTime shorter than LastTime, a skill can start
  // again while active, and its duration begins anew without a Deactive in between.
  if (nums <= 0 || time_c > 0.0f) return false;
  isActive = true;
  time_l = 0.0f;
  time_c = CordDownTime;
  EffectSystem* effects = EffectSystem::Instance();
  if (effects && GameMain::CurrentPlayer) effects->BuffEffect(&GameMain::CurrentPlayer->transform(), Level);
  --nums;
  return true;
}

void BufBase::Update() {
  const float dt = engine::Time::deltaTime();
  if (isActive) {
    time_l += dt;
    if (time_l > LastTime) {
      Deactive();
      isActive = false;
    }
  }
  // May end just below 0, which Active accepts as ready.
  if (time_c > 0.0f) time_c -= dt;
}

void BufBase::Reflect(engine::TypeInfo<BufBase>& t) {
  t.Field("LastTime", &BufBase::LastTime, "duration in seconds")
      .Field("CordDownTime", &BufBase::CordDownTime, "cooldown in seconds from the start")
      .Field("Level", &BufBase::Level, "aura level")
      .Field("time_l", &BufBase::time_l, "seconds the running skill has run")
      .Field("time_c", &BufBase::time_c, "seconds of cooldown left")
      .Field("isActive", &BufBase::isActive, "the skill is running")
      .Field("nums", &BufBase::nums, "charges left");
}

PlayerProperty* BufBase::CurrentPlayerProperty(const char* skill) const {
  PlayerProperty* property =
      GameMain::CurrentPlayer ? GameMain::CurrentPlayer->GetComponent<PlayerProperty>() : nullptr;
  if (!property) engine::Log::Error(std::string(skill) + ": the current player has no PlayerProperty");
  return property;
}
