/*
 * Switches the light by elapsed time, with 1 / frequency seconds for each half: at 30, a thirtieth
 * lit, then a thirtieth dark.
 */
#include "effects/behaviours/LightTwincle.h"

#include "engine/core/Time.h"
#include "engine/render/Light.h"

void LightTwincle::Start() {
  time = 0.0f;
  circle = 1.0f / frequency;
  m_light = engine::Ref<engine::Light>(GetComponent<engine::Light>());
}

void LightTwincle::Update() {
  time += engine::Time::deltaTime();
  engine::Light* light = m_light.get();
  if (time < circle) {
    if (light) light->intensity = 1.0f;
  } else if (time < 2.0f * circle) {
    if (light) light->intensity = 0.0f;
  } else {
    // The wrapping frame leaves the intensity unchanged.
    time = 0.0f;
  }
}
