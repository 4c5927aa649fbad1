/*
 * Restarts the countdown on each switch-on and ends the showing once it drops below zero.
 */
#include "effects/spawner/EffectLive.h"

#include "effects/spawner/EffectSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

void EffectLive::OnEnable() {
  if (AudioName) EffectSystem::PlayRelayAudio(*AudioName);
  m_time = time;
}

bool EffectLive::CountDown() {
  m_time -= engine::Time::deltaTime();
  // With time 1.0 and frames of 0.25 s, the fourth frame reaches 0.0 and the fifth ends the life.
  return m_time < 0.0f;
}

void EffectLive::Update() {
  if (!CountDown()) return;
  EffectSystem::SetActiveRecursively(gameObject(), false);
  if (oneShot_ && gameObject().handleCount() == 0) engine::Destroy(&gameObject());
}

void EffectLive::Reflect(engine::TypeInfo<EffectLive>& t) {
  t.Field("time", &EffectLive::time).Field("m_time", &EffectLive::m_time).Field("AudioName", &EffectLive::AudioName);
}
