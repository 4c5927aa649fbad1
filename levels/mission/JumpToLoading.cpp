/*
 * Counts down the end of a level and then hands over to the scene's UI. A touch goes through
 * Reached, which marks the chosen level as passed and sets isActive; from then on Update adds up
 * frame time until LastTime is exceeded.
 */
#include "levels/mission/JumpToLoading.h"

#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "levels/dash/ui/UILevel.h"
#include "screens/frame/ScreenTools.h"

void JumpToLoading::Start() {
  uiLevel = engine::FindObjectOfType<UILevel>();
  if (!uiLevel) engine::Log::Error(gameObject().name() + ": the scene has no UILevel; the level can never end");
}

void JumpToLoading::Update() {
  if (!isActive) return;
  const float dt = engine::Time::deltaTime();
  if (uiLevel && uiLevel->m_block) SetActiveRecursively(*uiLevel->m_block, true);
  // Only in the first counting frame has less than this frame's time been counted.
  if (Current < dt && DataCenter::State().GetLevelInfo()->pass && uiLevel) uiLevel->ShowMissionComplete();
  Current += dt;
  // Without a UILevel the countdown still runs out and goes idle. Current returns to 0 so that the
  // next start waits the full LastTime again.
  if (Current > LastTime) {
    if (uiLevel) uiLevel->EndLevel();
    isActive = false;
    Current = 0.0f;
  }
}

// A second touch during the countdown doesn't restart it, because Current is left alone.
void JumpToLoading::Reached() {
  DataCenter::State().GetLevelInfo()->pass = true;
  isActive = true;
}

void JumpToLoading::OnTriggerEnter(engine::Collider&) { Reached(); }

void JumpToLoading::OnCollisionEnter(const engine::Collision&) { Reached(); }

void JumpToLoading::Reflect(engine::TypeInfo<JumpToLoading>& t) {
  t.Field("LastTime", &JumpToLoading::LastTime, "seconds of game time from the start to the end board")
      .Field("Current", &JumpToLoading::Current, "seconds counted so far")
      .Field("uiLevel", &JumpToLoading::uiLevel, "the scene's UI; found when the scene starts")
      .Field("isActive", &JumpToLoading::isActive, "the countdown runs");
}
