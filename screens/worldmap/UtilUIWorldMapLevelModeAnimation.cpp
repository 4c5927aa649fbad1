/*
 * Hides a badge and brings it back in one step after a counted wait; RunAnimation arms the wait
 * and Update counts it down.
 */
#include "screens/worldmap/UtilUIWorldMapLevelModeAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

void UtilUIWorldMapLevelModeAnimation::RunAnimation(float delay) {
  transform().SetLocalScale(glm::vec3(0.0f));
  m_delayTime = delay;
  m_time = 0.0f;
  m_run = true;
}

void UtilUIWorldMapLevelModeAnimation::Update() {
  if (!m_run) return;
  // The clamp limits what one frame adds: a stall of 2 seconds counts as 0.05, so badges with
  // staggered delays still appear one after another.
  m_time += std::clamp(engine::Time::deltaTime(), 0.0f, kMaxFrameStep);
  if (m_time >= m_delayTime + m_runTime) {
    transform().SetLocalScale(glm::vec3(1.0f));
    m_run = false;
  }
}

void UtilUIWorldMapLevelModeAnimation::Reflect(engine::TypeInfo<UtilUIWorldMapLevelModeAnimation>& t) {
  t.Field("m_run", &UtilUIWorldMapLevelModeAnimation::m_run, "the pop-in is running")
      .Field("m_delayTime", &UtilUIWorldMapLevelModeAnimation::m_delayTime, "seconds before the badge appears")
      .Field("m_runTime", &UtilUIWorldMapLevelModeAnimation::m_runTime, "seconds the pop-in lasts after its delay")
      .Field("m_time", &UtilUIWorldMapLevelModeAnimation::m_time, "seconds counted since the pop-in began");
}
