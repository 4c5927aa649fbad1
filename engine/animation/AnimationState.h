#pragma once
// One named clip state of an Animation component: which clip, on which layer, how far in,
// how fast and how strongly it plays. States are owned by their Animation; keep them as
// Ref<AnimationState> across frames (null once the clip is removed or the component dies).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Object.h"

namespace engine {

class Transform;

enum class AnimationBlendMode { Blend = 0, Additive = 1 };

class AnimationState final : public Object {
 public:
  AnimationState(std::shared_ptr<AnimationClip> clip, std::string name);

  const std::string& name() const { return name_; }
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  // Seconds; the clip's length.
  float length() const { return clip_ ? clip_->length() : 0.0f; }

  // A higher layer takes weight first on the bones it drives.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  AnimationBlendMode blendMode() const { return blendMode_; }
  void SetBlendMode(AnimationBlendMode mode) { blendMode_ = mode; }

  float weight() const { return weight_; }
  // A weight written by hand ends any fade running on this state.
  void SetWeight(float weight);
  // Playback rate; 1 is the clip's own pace. Takes effect from the next frame's advance.
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Seconds since the start, growing past the length for looping clips.
  float time() const { return time_; }
  // Moves the play head without firing the events in between.
  void SetTime(float seconds) { time_ = seconds; }
  // time / length (0 for an empty clip).
  float normalizedTime() const;
  void SetNormalizedTime(float t) { SetTime(t * length()); }

  // An enabled state advances and contributes its weight, whether Play started it or not.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Limits the state to `bone` (and, when recursive, everything below it). With no mixing
  // transform the state drives every transform its clip has curves for.
  void AddMixingTransform(Transform& bone, bool recursive = true);
  void RemoveMixingTransform(Transform& bone);

 private:
  friend class Animation;

  struct Mixing {
    Ref<Transform> bone;
    bool recursive = true;
  };
  struct Fade {
    bool active = false;
    float target = 0.0f;
    float remaining = 0.0f;  // seconds until the target is reached
    bool stopWhenFaded = false;
  };

  void Start();  // enabled from a stop: the pass begins at the current time
  void Halt();   // stopped and rewound
  void FadeTo(float target, float seconds, bool stopWhenFaded);

  std::shared_ptr<AnimationClip> clip_;
  std::string name_;
  int layer_ = 0;
  WrapMode wrapMode_ = WrapMode::Default;
  AnimationBlendMode blendMode_ = AnimationBlendMode::Blend;
  float weight_ = 0.0f;
  float speed_ = 1.0f;
  float time_ = 0.0f;
  bool enabled_ = false;

  // Events exactly at the pass's first time fire too (an event at 0 fires on start).
  bool passStart_ = false;
  bool ended_ = false;  // a Once state that reached its end this frame
  Fade fade_;
  std::vector<Mixing> mixing_;

  // Filled by the owning Animation: which of its pose slots each clip track writes.
  struct Binding {
    uint32_t slot;
    uint32_t curve;
    uint8_t channel;
  };
  std::vector<Binding> bindings_;
  bool bindingDirty_ = true;
  uint32_t boundRevision_ = 0;
};

}  // namespace engine
