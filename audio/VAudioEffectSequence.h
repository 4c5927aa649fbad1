#pragma once
// Plays its clips in order while it is re-triggered within `deltaTime` of the last
// trigger, holding at the last clip, and starts over after a longer pause.
#include <memory>
#include <vector>

#include "audio/AudioSourcePort.h"
#include "audio/IVAudioEvent.h"
#include "audio/IVAudioLimit.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Registry.h"

class VAudioEffectSequence : public IVAudioEvent {
 public:
  bool isSfx = true;
  std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
  // Seconds; negative: never start over.
  float deltaTime = 0.2f;

  void Trigger() override;
  void Stop() override;
  // The manager forgets a sequence's source in the frame after each play.
  bool isPlaying() const override { return false; }
  bool isLoop() const override { return false; }
  int lastPlayIndex() const { return m_lastPlayIndex; }

  void SendTriggerEvent(const std::shared_ptr<engine::AudioClip>& clip);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeInfo<VAudioEffectSequence>& t) {
    t.Field("isSfx", &VAudioEffectSequence::isSfx, "sound-effect category; false: music")
        .Field("audioClips", &VAudioEffectSequence::audioClips, "the clips in playing order")
        .Field("deltaTime", &VAudioEffectSequence::deltaTime, "re-trigger window in seconds; negative: never restart");
  }

 private:
  engine::Ref<AudioSourcePort> m_source;
  std::vector<engine::Ref<IVAudioLimit>> m_audioLimits;
  int m_lastPlayIndex = -1;
  float m_triggerTime = 0.0f;
  bool m_isTimeout = true;
  // The source's own volume, which every play scales by the category volume afresh.
  float m_volumBase = 1.0f;
};
