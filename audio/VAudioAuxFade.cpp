/*
 * Ramps the volume of the source on its own object through routines that advance once per frame. A
 * trigger stops the running routines, starts the fade-in and, if wanted, a timer that later
 * launches the fade-out. Both ramps take the source's volume at their start as the reference, so
 * the player must have set it before the trigger is reported.
 */
#include "audio/VAudioAuxFade.h"

#include "audio/VAudioManager.h"
#include "engine/core/Time.h"

namespace {
float Now() { return engine::Time::realtimeSinceStartup(); }
}  // namespace

void VAudioAuxFade::OnAudioTrigger(const std::shared_ptr<engine::AudioClip>& clip) {
  // A ramp left over from the previous trigger would write the same volume each frame and fight
  // the new one.
  StopAllRoutines();
  StartRoutine(FadeIn());
  // A group trigger has no clip, so there is no end to fade out before.
  if (autoFadeout && fadeOutTime > 0 && clip) StartRoutine(AutoFadeOut(clip));
}

engine::Routine VAudioAuxFade::FadeIn() {
  if (fadeInTime <= 0) co_return;
  engine::Ref<AudioSourcePort> source = AudioSourcePort::On(gameObject());
  if (!source) co_return;
  const float target = source->volume();
  // Volume units per second: a target of 0.8 with fadeInTime 400 gives 0.8 / 0.4 = 2.
  const float speed = target / (static_cast<float>(fadeInTime) / 1000.0f);
  source->SetVolume(0.0f);
  float last = Now();
  while (source) {
    const float now = Now();
    const float v = source->volume() + speed * (now - last);
    last = now;
    if (v > target) {
      source->SetVolume(target);
      co_return;
    }
    source->SetVolume(v);
    co_await engine::NextFrame();
  }
}

engine::Routine VAudioAuxFade::FadeOut(OnFadeOutDegelate callback) {
  if (fadeOutTime <= 0) co_return;
  engine::Ref<AudioSourcePort> source = AudioSourcePort::On(gameObject());
  if (!source) co_return;
  const float speed = source->volume() / (static_cast<float>(fadeOutTime) / 1000.0f);
  float last = Now();
  while (source) {
    const float now = Now();
    const float v = source->volume() - speed * (now - last);
    last = now;
    if (v < 0.0f) {
      source->SetVolume(0.0f);
      // Stopping through the manager also tells its rules and removes the source from its list.
      VAudioManager::instance()->StopSound(source.get());
      if (callback) callback();
      co_return;
    }
    source->SetVolume(v);
    co_await engine::NextFrame();
  }
}

engine::Routine VAudioAuxFade::AutoFadeOut(std::shared_ptr<engine::AudioClip> clip) {
  const float length = clip->length();
  const float fade = static_cast<float>(fadeOutTime) / 1000.0f;
  if (length <= fade) {
    StartRoutine(FadeOut());
    co_return;
  }
  const float start = Now();
  for (;;) {
    // A 3 second clip with fadeOutTime 500 starts fading after 2.5 seconds.
    if (Now() - start > length - fade) {
      StartRoutine(FadeOut());
      co_return;
    }
    co_await engine::NextFrame();
  }
}
