/*
 * Keeps the playback state of a sound in seconds and mirrors it to a device voice when there is
 * one. Play starts clock and voice together; from then on Advance, called by the AudioSystem,
 * moves the clock and decides when the clip has ended, without asking the device. Stop, Pause and
 * SetTime change both sides. The device is reached through the current world's AudioSystem, as are
 * the listener's volume and pause.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {
AlDevice* Device() {
  AudioSystem* a = AudioSystem::Current();
  return a ? a->device() : nullptr;
}
}  // namespace

void AudioSource::Awake() {
  if (AudioSystem* a = AudioSystem::Current()) a->Add(*this);
}

void AudioSource::OnEnable() {
  // Like a radio switched back on: an enabled playOnAwake source starts again.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  oneShots_.clear();
}

void AudioSource::OnDestroy() {
  Stop();
  if (AudioSystem* a = AudioSystem::Current()) a->Remove(*this);
}

// Restarts from the beginning even while already playing; the old voice is stopped first, since
// its handle is about to be overwritten. One-shots go on.
void AudioSource::Play() {
  if (!clip) return;
  AlDevice* d = Device();
  if (d && voice_) d->Stop(voice_);
  voice_ = 0;
  time_ = 0.0f;
  playing_ = true;
  paused_ = false;
  if (d) {
    AudioSystem* a = AudioSystem::Current();
    voice_ = d->Play(*clip, 0.0f, loop, a->GainOf(*this), pitch);
  }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
  if (!c || c->length() <= 0.0f) return;
  AlDevice::Voice voice = 0;
  if (AlDevice* d = Device())
    voice = d->Play(*c, 0.0f, false, AudioSystem::Current()->GainOf(*this, volumeScale), pitch);
  // The remaining time is in clip seconds and Advance takes off pitch-scaled steps: 3 seconds at
  // pitch 2 are used up after 1.5 real seconds.
  oneShots_.push_back({c, volumeScale, c->length(), voice});
}

void AudioSource::Stop() {
  if (AlDevice* d = Device()) {
    d->Stop(voice_);
    for (auto& o : oneShots_) d->Stop(o.voice);
  }
  voice_ = 0;
  oneShots_.clear();
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (AlDevice* d = Device()) d->Pause(voice_);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (AlDevice* d = Device()) d->Resume(voice_);
}

void AudioSource::SetTime(float seconds) {
  if (!clip) return;
  time_ = std::clamp(seconds, 0.0f, clip->length());
  if (AlDevice* d = Device(); d && playing_) {
    // A new voice starts at the new position; for a paused source it is paused again at once.
    d->Stop(voice_);
    voice_ = d->Play(*clip, time_, loop, AudioSystem::Current()->GainOf(*this), pitch);
    if (paused_) d->Pause(voice_);
  }
}

void AudioSource::Advance(float dt) {
  float step = dt * std::max(pitch, 0.0f);
  // One-shots run down before the early return below, so they expire even while the main clip is
  // stopped or paused.
  for (auto& o : oneShots_) o.remaining -= step;
  std::erase_if(oneShots_, [](const OneShot& o) { return o.remaining <= 0.0f; });
  if (!playing_ || paused_ || !clip) return;
  float len = clip->length();
  time_ += step;
  if (time_ < len) return;
  if (loop && len > 0.0f) {
    // fmod keeps the overshoot: 2.05 in a 2-second clip becomes 0.05. A zero-length clip takes the
    // other branch and ends.
    time_ = std::fmod(time_, len);
  } else {
    playing_ = false;
    time_ = 0.0f;
    voice_ = 0;
  }
}

void AudioSource::Reflect(TypeInfo<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip, "resource path of a .wav or .ogg")
      .Field("volume", &AudioSource::volume, "0..1")
      .Field("pitch", &AudioSource::pitch, "playback speed, 1 = normal")
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake);
}

float AudioListener::volume() {
  AudioSystem* a = AudioSystem::Current();
  return a ? a->volume() : 1.0f;
}
void AudioListener::SetVolume(float v) {
  if (AudioSystem* a = AudioSystem::Current()) a->SetVolume(v);
}
bool AudioListener::pause() {
  AudioSystem* a = AudioSystem::Current();
  return a && a->paused();
}
void AudioListener::SetPause(bool p) {
  if (AudioSystem* a = AudioSystem::Current()) a->SetPaused(p);
}

}  // namespace engine
