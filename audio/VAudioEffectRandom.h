#pragma once
// The event behind nearly every sound: one clip chosen from a list, by weights or
// uniformly, never the same clip twice in a row for one event name; volume and pitch
// jitter, three loop modes, an optional start delay and optional self-destruction.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSourcePort.h"
#include "audio/IVAudioEvent.h"
#include "audio/IVAudioLimit.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Registry.h"

class VAudioEffectRandom : public IVAudioEvent {
 public:
  enum class LoopMode { Default = 0, SingleLoop = 1, MultiLoop = 2 };
  // A weighted draw that landed on no index keeps the previous choice.
  static constexpr int kNoChoice = -2;

  bool isSfx = true;
  std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
  std::vector<float> probability;
  float volumOffset = 0.0f;
  float pitchOffset = 0.0f;
  LoopMode loopMode = LoopMode::Default;
  bool cutoff = false;
  int delayTime = 0;
  bool autoDestroy = false;
  bool randomStartPosition = false;

  // The last clip index per "AudioRandomIndex_" + event name, shared by every event of
  // that name for the whole process.
  inline static std::map<std::string, int> s_random_index;

  void Trigger() override;
  void Stop() override;
  bool isPlaying() const override { return m_isPlaying; }
  bool isLoop() const override;
  int currentPlayIndex() const { return m_lastRandomIndex; }
  float silenceWeight() const { return nullProbability; }

  engine::Routine TriggerDelay(float seconds);
  engine::Routine PlayOver(float seconds);
  void SendTriggerEvent(const std::shared_ptr<engine::AudioClip>& clip);

  // The weight walk for a draw r in [0, total]: the weights of every index but `last` lie
  // on a line in ascending index order, the silence band on top. Returns the index, -1 for
  // silence, or kNoChoice.
  static int WeightedPick(const std::vector<float>& weights, int last, float nullProbability, float r);
  // The uniform choice among n clips for a draw a in 0..999, never `last` (unless n is 1).
  static int UniformPick(int n, int last, int a);

  void Awake() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeInfo<VAudioEffectRandom>& t) {
    t.Field("isSfx", &VAudioEffectRandom::isSfx, "sound-effect category; false: music")
        .Field("audioClips", &VAudioEffectRandom::audioClips, "the clips to choose from")
        .Field("probability", &VAudioEffectRandom::probability, "a weight per clip; empty: uniform")
        .Field("volumOffset", &VAudioEffectRandom::volumOffset, "half-width of the volume jitter")
        .Field("pitchOffset", &VAudioEffectRandom::pitchOffset, "pitch jitter factor")
        .Field("loopMode", &VAudioEffectRandom::loopMode, "Default, SingleLoop or MultiLoop")
        .Field("cutoff", &VAudioEffectRandom::cutoff, "Default mode: restart the source instead of overlapping")
        .Field("delayTime", &VAudioEffectRandom::delayTime, "milliseconds before a Default-mode play starts")
        .Field("autoDestroy", &VAudioEffectRandom::autoDestroy, "destroy the object when a one-shot play ends")
        .Field("randomStartPosition", &VAudioEffectRandom::randomStartPosition, "start at a random position");
  }

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip, bool loop, bool cutoffPlay);
  void RandomStart(const std::shared_ptr<engine::AudioClip>& clip);

  engine::Ref<AudioSourcePort> m_source;
  std::vector<engine::Ref<IVAudioLimit>> m_audioLimits;
  int m_lastRandomIndex = -1;
  float m_volumBase = 1.0f;
  float m_pitchBase = 1.0f;
  float nullProbability = -1.0f;
  bool m_isPlaying = false;
  bool m_play_delay = false;
};
