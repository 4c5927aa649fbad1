/*
 * Instantiates the member templates as children in Awake and forwards trigger, stop and state
 * queries to their events. An immediate trigger starts every member in the same call. A staggered
 * one only notes the time, and Update then starts members in order of delay until the span has
 * passed.
 */
#include "audio/VAudioEffectTogether.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/World.h"

void VAudioEffectTogether::Awake() {
  for (IVAudioLimit* limit : GetComponents<IVAudioLimit>()) audioLimits.emplace_back(limit);
  for (const auto& prefab : audioEffectRefs) {
    engine::GameObject* member =
        prefab ? engine::World::Current().Instantiate(*prefab, nullptr, nullptr, &transform()) : nullptr;
    if (member) member->transform().SetLocalPosition(glm::vec3(0.0f));
    // A template that gives no event still takes a slot, so the indices in delayTimeArray keep
    // matching the templates.
    audioEvts.emplace_back(member ? member->GetComponent<IVAudioEvent>() : nullptr);
  }
  for (size_t i = 0; i < delayTimeArray.size(); ++i) delayAndIndex.push_back({static_cast<int>(i), delayTimeArray[i]});
  // Update resumes after the last started position, which needs ascending delays; the stable sort
  // keeps list order for equal ones.
  std::stable_sort(delayAndIndex.begin(), delayAndIndex.end(),
                   [](const DelayAndIndex& a, const DelayAndIndex& b) { return a.deltaTime < b.deltaTime; });
}

void VAudioEffectTogether::Trigger() {
  if (audioEvts.empty()) return;
  for (auto& limit : audioLimits)
    if (limit && !limit->isCanPlay()) return;
  if (useDelayPlay) {
    playTime = engine::Time::realtimeSinceStartup();
    isPlay = true;
    lastPlayIndex = -1;
  } else {
    for (auto& evt : audioEvts)
      if (evt) evt->Trigger();
  }
  // Limits count the group as one play, reported at the trigger even if staggered members have yet
  // to start.
  SendTriggerEvent(nullptr);
}

void VAudioEffectTogether::Update() {
  if (!isPlay) return;
  const float elapsed = engine::Time::realtimeSinceStartup() - playTime;
  for (size_t pos = static_cast<size_t>(lastPlayIndex + 1); pos < delayAndIndex.size(); ++pos) {
    const DelayAndIndex& d = delayAndIndex[pos];
    // A fraction of 0.5 with maxDelayTime 400 starts its member once 0.2 seconds have passed.
    if (elapsed > d.deltaTime * maxDelayTime * 0.001f) {
      // A delay entry without a member starts nothing.
      if (d.index < static_cast<int>(audioEvts.size()))
        if (IVAudioEvent* evt = audioEvts[static_cast<size_t>(d.index)].get()) evt->Trigger();
      lastPlayIndex = static_cast<int>(pos);
    }
  }
  // Tested after the loop, so a member with fraction 1 still starts in the frame that ends the
  // span.
  if (elapsed > maxDelayTime * 0.001f) isPlay = false;
}

void VAudioEffectTogether::Stop() {
  // Also cancels the staggered members that have not started yet.
  isPlay = false;
  for (auto& evt : audioEvts)
    if (evt) evt->Stop();
}

bool VAudioEffectTogether::isPlaying() const {
  return std::any_of(audioEvts.begin(), audioEvts.end(), [](const auto& e) { return e && e->isPlaying(); });
}

bool VAudioEffectTogether::isLoop() const {
  return std::any_of(audioEvts.begin(), audioEvts.end(), [](const auto& e) { return e && e->isLoop(); });
}

void VAudioEffectTogether::SendTriggerEvent(const std::shared_ptr<engine::AudioClip>& clip) {
  for (auto& limit : audioLimits)
    if (limit) limit->OnAudioTrigger(clip);
}
