#pragma once
// Never refuses a play: fades the event's source in after each trigger and, when asked,
// fades it out before the clip ends. Volumes move on real time.
#include <functional>
#include <memory>

#include "audio/AudioSourcePort.h"
#include "audio/IVAudioLimit.h"
#include "engine/scene/Registry.h"

class VAudioAuxFade : public IVAudioLimit {
 public:
  // Called once a fade-out has finished and the source is stopped.
  using OnFadeOutDegelate = std::function<void()>;

  int fadeInTime = 0;
  int fadeOutTime = 0;
  bool autoFadeout = false;

  bool isCanPlay() override { return true; }
  void OnAudioTrigger(const std::shared_ptr<engine::AudioClip>& clip) override;

  engine::Routine FadeIn();
  engine::Routine FadeOut(OnFadeOutDegelate callback = {});
  engine::Routine AutoFadeOut(std::shared_ptr<engine::AudioClip> clip);

  static void Reflect(engine::TypeInfo<VAudioAuxFade>& t) {
    t.Field("fadeInTime", &VAudioAuxFade::fadeInTime, "milliseconds; 0 or less: no fade-in")
        .Field("fadeOutTime", &VAudioAuxFade::fadeOutTime, "milliseconds; 0 or less: no fade-out")
        .Field("autoFadeout", &VAudioAuxFade::autoFadeout, "fade out on its own before the clip ends");
  }
};
