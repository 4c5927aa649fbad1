#pragma once
// The world's audio: every source's clock advanced by the real frame time, the master
// volume and pause, and the OpenAL device when the run has one.
#include <memory>
#include <vector>

#include "engine/audio/AlDevice.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

class AudioSource;

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;
  static AudioSystem* Current();

  void OnFrameBegin() override;

  AlDevice* device() { return device_.get(); }
  float volume() const { return volume_; }
  void SetVolume(float v);
  bool paused() const { return paused_; }
  void SetPaused(bool p);

  void Add(AudioSource& s) { sources_.emplace_back(&s); }
  void Remove(AudioSource& s);
  // Gain a source plays at now.
  float GainOf(const AudioSource& s, float scale = 1.0f) const;

 private:
  void Refresh(AudioSource& s);

  World& world_;
  std::unique_ptr<AlDevice> device_;
  std::vector<Ref<AudioSource>> sources_;
  float volume_ = 1.0f;
  bool paused_ = false;
};

}  // namespace engine
