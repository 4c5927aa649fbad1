/*
 * Keeps the play flags, weight, fade and bone limits of one clip state for the Animation that owns
 * it. Start leaves the time where it is, while Halt rewinds it and drops the fade. Changes to the
 * mixing list only mark the bindings dirty; nothing is rebound here.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

AnimationState::AnimationState(std::shared_ptr<AnimationClip> clip, std::string name)
    : clip_(std::move(clip)), name_(std::move(name)) {
  if (clip_) wrapMode_ = clip_->wrapMode();
}

void AnimationState::SetWeight(float weight) {
  weight_ = weight;
  fade_.active = false;
}

float AnimationState::normalizedTime() const {
  float len = length();
  return len > 0.0f ? time_ / len : 0.0f;
}

void AnimationState::SetEnabled(bool enabled) {
  // Enabling twice must not set passStart_ again, or events at the current time could fire a
  // second time. Disabling keeps time_, so a later enable carries on from there.
  if (enabled == enabled_) return;
  if (enabled) {
    Start();
  } else {
    enabled_ = false;
    ended_ = false;
  }
}

void AnimationState::AddMixingTransform(Transform& bone, bool recursive) {
  for (Mixing& m : mixing_) {
    if (m.bone.get() == &bone) {
      if (m.recursive != recursive) bindingDirty_ = true;
      m.recursive = recursive;
      return;
    }
  }
  mixing_.push_back({Ref<Transform>(&bone), recursive});
  bindingDirty_ = true;
}

void AnimationState::RemoveMixingTransform(Transform& bone) {
  auto removed = std::erase_if(mixing_, [&](const Mixing& m) { return m.bone.get() == &bone; });
  if (removed) bindingDirty_ = true;
}

void AnimationState::Start() {
  enabled_ = true;
  ended_ = false;
  passStart_ = true;
}

void AnimationState::Halt() {
  enabled_ = false;
  ended_ = false;
  passStart_ = false;
  time_ = 0.0f;
  fade_.active = false;
}

// The duration is not compared: asking for 0.3 s and then 1 s towards the same target keeps the
// first fade.
void AnimationState::FadeTo(float target, float seconds, bool stopWhenFaded) {
  // A cross-fade asked for again every frame keeps the fade already under way; restarting it
  // would only ever cover a share of the way, so the weight would never arrive.
  if (fade_.active && fade_.target == target && fade_.stopWhenFaded == stopWhenFaded) return;
  fade_.active = true;
  fade_.target = target;
  fade_.remaining = seconds;
  fade_.stopWhenFaded = stopWhenFaded;
}

}  // namespace engine
