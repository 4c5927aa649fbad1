#pragma once
// Shared set-up of the audio tests: a world on the audio fixtures (event templates play
// through the engine AudioSource on the null device), a recording source for events built
// in code, and the process-wide audio records cleared between tests.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "audio/AudioSourcePort.h"
#include "audio/VAudioEffectRandom.h"
#include "audio/VAudioLimitTimeAndCount.h"
#include "audio/VAudioManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/TestWorld.h"

namespace audiotest {

// Records what the audio layer asks of a source.
class FakeSource : public AudioSourcePort {
 public:
  float volume() const override { return volume_; }
  void SetVolume(float v) override { volume_ = v; }
  float pitch() const override { return pitch_; }
  void SetPitch(float p) override { pitch_ = p; }
  bool loop() const override { return loop_; }
  void SetLoop(bool l) override { loop_ = l; }
  const std::shared_ptr<engine::AudioClip>& clip() const override { return clip_; }
  void SetClip(std::shared_ptr<engine::AudioClip> c) override { clip_ = std::move(c); }
  float time() const override { return time_; }
  void SetTime(float t) override { time_ = t; }
  void Play() override {
    ++plays;
    playing = true;
  }
  void PlayOneShot(const std::shared_ptr<engine::AudioClip>& c) override {
    oneShots.push_back(c);
    playing = true;
  }
  void Stop() override {
    ++stops;
    playing = false;
  }
  void Pause() override { playing = false; }
  bool isPlaying() const override { return playing; }

  // Every clip that started sounding, restarts and one-shots alike.
  int starts() const { return plays + static_cast<int>(oneShots.size()); }

  int plays = 0;
  int stops = 0;
  bool playing = false;
  std::vector<std::shared_ptr<engine::AudioClip>> oneShots;

  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  float time_ = 0.0f;
  std::shared_ptr<engine::AudioClip> clip_;
};

inline engine::testing::TestWorldOptions FixtureOptions() {
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir() / "audio";
  return o;
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : w(FixtureOptions()) {
    RegisterAllTypes();
    VAudioLimitTimeAndCount::ClearRecords();
    VAudioEffectRandom::s_random_index.clear();
    engine::Random::InitState(99);
  }

  // Silence of a given length at 8 kHz.
  static std::shared_ptr<engine::AudioClip> Clip(float seconds) {
    return engine::AudioClip::Create("clip", static_cast<int>(std::lround(seconds * 8000.0f)), 1, 8000);
  }
  // A random event with its source, built in code: the source first, as in a template,
  // and the event woken once `configure` has set its fields.
  VAudioEffectRandom* MakeRandom(const std::string& name, std::vector<std::shared_ptr<engine::AudioClip>> clips,
                                 const std::function<void(VAudioEffectRandom&, FakeSource&)>& configure = {}) {
    engine::GameObject* go = w.Create(name);
    go->SetActive(false);
    auto* source = go->AddComponent<FakeSource>();
    auto* evt = go->AddComponent<VAudioEffectRandom>();
    evt->audioClips = std::move(clips);
    if (configure) configure(*evt, *source);
    go->SetActive(true);
    return evt;
  }
  static FakeSource* SourceOf(engine::Component* c) { return c->GetComponent<FakeSource>(); }

  engine::testing::TestWorld w;
};

}  // namespace audiotest
