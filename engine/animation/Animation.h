#pragma once
// The clip player of an object: named clip states on layers, played, cross-faded and
// blended, evaluated once per frame by the AnimationSystem after the routines and before
// LateUpdate. Clip events arrive as named messages on this object.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

class Animation : public Component {
 public:
  static void Reflect(TypeInfo<Animation>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // ---- states ----
  // The state of that name, or null.
  AnimationState* GetState(std::string_view name) const;
  AnimationState* operator[](std::string_view name) const { return GetState(name); }
  // Every state, in the order they were added (a snapshot: safe to change states while walking it).
  std::vector<AnimationState*> states() const;
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  // Adds a state playing `clip` under `name` (the clip's own name when empty). A state of
  // that name already there is given the new clip and keeps its settings.
  AnimationState* AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
  void RemoveClip(std::string_view name);
  void RemoveClip(const std::shared_ptr<AnimationClip>& clip);

  // ---- playing ----
  // Starts the state at full weight at once (from 0 unless it is already playing) and
  // stops the other states of its layer, or all of them. False when there is no such state.
  bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
  // Plays the default clip.
  bool Play(PlayMode mode = PlayMode::StopSameLayer);
  // Fades the state in to full weight over `fadeLength` seconds and fades the others of
  // its layer (or all) out, stopping each once it reaches 0.
  void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
  // Fades only this state's weight towards `targetWeight`; the others are left alone.
  void Blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
  // Stops and rewinds one state, or all.
  void Stop(std::string_view name);
  void Stop();
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;
  // Applies the pose of the current times now, without advancing or firing events.
  void Sample();

  // ---- settings ----
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AnimationClip> clip);
  bool playAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool play) { playAutomatically_ = play; }
  // The fallback for states whose own wrap mode is Default; setting it sets every state's.
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode);

 private:
  friend class AnimationSystem;

  // One animated property of one transform: the blend target of every track writing it.
  enum Channel : uint8_t { kPosition, kRotation, kScale };
  struct Slot {
    Ref<Transform> bone;
    Channel channel = kPosition;
    float remaining = 1.0f;  // weight the lower layers may still take
    float layerSum = 0.0f;   // summed weight of the layer being mixed
    float total = 0.0f;      // weight taken so far
    glm::vec4 accum{0.0f};
    glm::quat reference{1.0f, 0.0f, 0.0f, 0.0f};  // hemisphere of the first rotation taken
  };
  struct FiredEvent {
    std::string functionName;
    Value parameter;
  };

  // One frame: fades, time, events, pose, then the events are sent.
  void Advance(float deltaTime);
  void Evaluate();
  void Bind();
  bool BindingStale() const;
  WrapMode EffectiveWrap(const AnimationState& s) const;
  float LocalTime(const AnimationState& s) const;
  void CollectEvents(const AnimationState& s, float from, float to, std::vector<FiredEvent>& out) const;
  AnimationState* FindOrReport(std::string_view name, const char* operation) const;

  std::shared_ptr<AnimationClip> clip_;
  std::vector<std::shared_ptr<AnimationClip>> clips_;
  bool playAutomatically_ = true;
  WrapMode wrapMode_ = WrapMode::Default;

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<Slot> slots_;
  bool bindingDirty_ = true;
  bool unresolvedPaths_ = false;
  std::vector<AnimationState*> order_;  // scratch: states by layer, highest first
  std::vector<FiredEvent> fired_;       // scratch
};

}  // namespace engine
