#pragma once
// Shared set-up of the audio tests: a world on the audio fixtures, a recording audio source
// and listener standing in for the playback device, WAV clips read for their length, and
// the process-wide audio records cleared between tests.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "audio/AudioClipPort.h"
#include "audio/AudioSourcePort.h"
#include "audio/VAudioEffectRandom.h"
#include "audio/VAudioLimitTimeAndCount.h"
#include "audio/VAudioManager.h"
#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"

namespace audiotest {

class FakeClip : public AudioClipPort {
 public:
  explicit FakeClip(float seconds) : seconds_(seconds) {}
  float length() const override { return seconds_; }

 private:
  float seconds_;
};

// Records what the audio layer asks of a source.
class FakeSource : public AudioSourcePort {
 public:
  float volume() const override { return volume_; }
  void SetVolume(float v) override { volume_ = v; }
  float pitch() const override { return pitch_; }
  void SetPitch(float p) override { pitch_ = p; }
  bool loop() const override { return loop_; }
  void SetLoop(bool l) override { loop_ = l; }
  const std::shared_ptr<AudioClipPort>& clip() const override { return clip_; }
  void SetClip(std::shared_ptr<AudioClipPort> c) override { clip_ = std::move(c); }
  float time() const override { return time_; }
  void SetTime(float t) override { time_ = t; }
  void Play() override {
    ++plays;
    playing = true;
  }
  void PlayOneShot(const std::shared_ptr<AudioClipPort>& c) override {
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
  std::vector<std::shared_ptr<AudioClipPort>> oneShots;

  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  float time_ = 0.0f;
  std::shared_ptr<AudioClipPort> clip_;

  static void Reflect(engine::TypeInfo<FakeSource>& t) {
    t.Field("volume", &FakeSource::volume_).Field("pitch", &FakeSource::pitch_).Field("loop", &FakeSource::loop_);
  }
};

class FakeListener : public engine::Component {};

// Length of a 16-bit PCM WAV from its header: enough for the clip-length arithmetic.
inline std::shared_ptr<void> LoadWavLength(const std::filesystem::path& file, const std::string&) {
  std::vector<uint8_t> bytes;
  if (!engine::Resources::ReadFile(file, bytes) || bytes.size() < 44) return nullptr;
  auto u32 = [&](size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  };
  auto u16 = [&](size_t at) {
    uint16_t v = 0;
    std::memcpy(&v, bytes.data() + at, 2);
    return v;
  };
  const uint32_t rate = u32(24);
  const uint16_t blockAlign = u16(32);
  const uint32_t dataBytes = u32(40);
  if (rate == 0 || blockAlign == 0) return nullptr;
  return std::make_shared<FakeClip>(static_cast<float>(dataBytes / blockAlign) / static_cast<float>(rate));
}

inline engine::testing::TestWorldOptions FixtureOptions() {
  engine::testing::TestWorldOptions o;
  o.contentRoot = engine::testing::TestWorld::FixturesDir() / "audio";
  return o;
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : w(FixtureOptions()) {
    RegisterAllTypes();
    engine::Registry::Instance().Register<FakeSource>("AudioSource");
    engine::Registry::Instance().Register<FakeListener>("AudioListener");
    w->resources().RegisterLoader<AudioClipPort>({".wav"}, LoadWavLength);
    VAudioLimitTimeAndCount::ClearRecords();
    VAudioEffectRandom::s_random_index.clear();
    engine::Random::InitState(99);
  }

  static std::shared_ptr<AudioClipPort> Clip(float seconds) { return std::make_shared<FakeClip>(seconds); }
  static std::shared_ptr<AudioClipPort> LoadClip(const std::string& name) {
    return engine::Resources::Load<AudioClipPort>("Clips/" + name);
  }

  // A random event with its source, built in code: the source first, as in a template,
  // and the event woken once `configure` has set its fields.
  VAudioEffectRandom* MakeRandom(const std::string& name, std::vector<std::shared_ptr<AudioClipPort>> clips,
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
