#pragma once
// A limit beside an event component: asked before every trigger, told after each one.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class IVAudioLimit : public engine::Component {
 public:
  // False refuses the trigger.
  virtual bool isCanPlay() = 0;
  // The clip that was played; null for a group trigger.
  virtual void OnAudioTrigger(const std::shared_ptr<engine::AudioClip>& clip) = 0;
};
