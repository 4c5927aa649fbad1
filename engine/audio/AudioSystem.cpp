/*
 * Drives the sources that have registered and owns the device their voices play on. Each frame
 * OnFrameBegin drops dead references, advances the clock of every remaining source and then sends
 * its gain, pitch and loop flag to the device through Refresh. While paused the clocks stand
 * still, with or without a device.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world) {
  if (world.options().audioDevice) device_ = AlDevice::Open();
}

AudioSystem::~AudioSystem() {
  for (auto& r : sources_)
    if (AudioSource* s = r.get()) {
      // Sources may outlive the device, so their handles are cleared before it closes.
      s->voice_ = 0;
      for (auto& o : s->oneShots_) o.voice = 0;
    }
  device_.reset();
}

AudioSystem* AudioSystem::Current() {
  World* w = World::TryCurrent();
  return w ? w->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::Remove(AudioSource& s) {
  std::erase_if(sources_, [&](const Ref<AudioSource>& r) { return !r || r.get() == &s; });
}

float AudioSystem::GainOf(const AudioSource& s, float scale) const {
  // Clamped before the master volume: volume 0.8 with scale 2 gives 1, then 0.5 at master 0.5.
  return s.mute ? 0.0f : std::clamp(s.volume * scale, 0.0f, 1.0f) * volume_;
}

void AudioSystem::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  for (auto& r : sources_)
    if (r) Refresh(*r);
}

void AudioSystem::SetPaused(bool p) {
  if (p == paused_) return;
  paused_ = p;
  if (!device_) return;
  for (auto& r : sources_) {
    AudioSource* s = r.get();
    if (!s) continue;
    auto apply = [&](AlDevice::Voice v) { p ? device_->Pause(v) : device_->Resume(v); };
    // A source paused on its own is skipped, so lifting the world's pause doesn't resume it.
    if (s->isPlaying()) apply(s->voice_);
    for (auto& o : s->oneShots_) apply(o.voice);
  }
}

void AudioSystem::Refresh(AudioSource& s) {
  if (!device_) return;
  device_->Update(s.voice_, GainOf(s), s.pitch, s.loop);
  for (auto& o : s.oneShots_) device_->Update(o.voice, GainOf(s, o.volume), s.pitch, false);
}

void AudioSystem::OnFrameBegin() {
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
  if (paused_) return;
  // Real time, so sounds keep their pace when the game's time scale changes; a stall (the
  // window out of focus, a debugger) counts no more than the longest frame.
  float dt = std::min(world_.time().unscaledDeltaTime, world_.time().maximumDeltaTime);
  auto list = sources_;
  for (auto& r : list)
    if (AudioSource* s = r.get()) {
      s->Advance(dt);
      Refresh(*s);
    }
}

}  // namespace engine
