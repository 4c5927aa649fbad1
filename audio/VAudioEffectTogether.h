/*
 * Declares an event made of other events, whose playing and looping states are derived from its
 * members. The template and delay lists are read once in Awake, which builds the member list and a
 * delay list sorted for Update.
 */
#pragma once
// Triggers a group of member events at once, or staggered over `maxDelayTime`.
#include <memory>
#include <vector>

#include "audio/IVAudioEvent.h"
#include "audio/IVAudioLimit.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Registry.h"

class VAudioEffectTogether : public IVAudioEvent {
 public:
  struct DelayAndIndex {
    // Position in audioEvts, kept because sorting by delay loses the original order.
    int index = 0;
    // The member's delay as a fraction of maxDelayTime.
    float deltaTime = 0.0f;
  };

  std::vector<std::shared_ptr<engine::Prefab>> audioEffectRefs;
  // Milliseconds.
  float maxDelayTime = 0.0f;
  bool useDelayPlay = false;
  // Read only in Awake; later changes do not alter the stagger.
  std::vector<float> delayTimeArray;

  void Trigger() override;
  void Stop() override;
  bool isPlaying() const override;
  bool isLoop() const override;

  const std::vector<engine::Ref<IVAudioEvent>>& members() const { return audioEvts; }
  void SendTriggerEvent(const std::shared_ptr<engine::AudioClip>& clip);

  void Awake() override;
  void Update() override;

  static void Reflect(engine::TypeInfo<VAudioEffectTogether>& t) {
    t.Field("audioEffectRefs", &VAudioEffectTogether::audioEffectRefs, "the member event templates")
        .Field("maxDelayTime", &VAudioEffectTogether::maxDelayTime, "milliseconds a staggered start spans")
        .Field("useDelayPlay", &VAudioEffectTogether::useDelayPlay, "stagger the members instead of all at once")
        .Field("delayTimeArray", &VAudioEffectTogether::delayTimeArray,
               "a start delay per member, fraction of the span");
  }

 private:
  std::vector<engine::Ref<IVAudioEvent>> audioEvts;
  std::vector<engine::Ref<IVAudioLimit>> audioLimits;
  float playTime = 0.0f;
  // True only during a staggered start, unlike isPlaying(), which asks the members.
  bool isPlay = false;
  // Position in the sorted delayAndIndex, not in audioEvts; -1 means none started yet.
  int lastPlayIndex = -1;
  std::vector<DelayAndIndex> delayAndIndex;
};
