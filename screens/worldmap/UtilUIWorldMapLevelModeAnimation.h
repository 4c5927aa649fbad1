#pragma once
// A world-map badge's pop-in: hidden at scale 0, it appears at full size once its delay and
// run time have passed.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class UtilUIWorldMapLevelModeAnimation : public engine::Component {
 public:
  // Longest frame the pop-in counts, seconds: a stalled frame does not skip it.
  static constexpr float kMaxFrameStep = 0.05f;

  bool m_run = false;
  float m_delayTime = 0.0f;
  float m_runTime = 0.0f;
  float m_time = 0.0f;

  // Hides the badge and shows it again after `delay` seconds (plus the run time).
  void RunAnimation(float delay);
  void Update() override;

  static void Reflect(engine::TypeInfo<UtilUIWorldMapLevelModeAnimation>& t);
};
