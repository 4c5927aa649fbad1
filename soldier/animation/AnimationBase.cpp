/*
 * Gives a model's animation controller its two guarded state tracks and the lookups that turn clip
 * names into ready table entries. A track write asks the subclass first and is stored after it
 * agrees. The getAnimationPro overloads wrap getAnimation, which finds the clip, falls back to the
 * common one and sets layer and wrap mode; the subclass stores the results in its table.
 */
#include "soldier/animation/AnimationBase.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
// The clip every model carries; it stands in for clips a model lacks.
constexpr const char* kFallbackClip = "Take 001";
}  // namespace

// The subclass is asked while stateUp still holds the old value, so it can compare old and new. On
// a refusal the track stays as it was, which is how the caller learns of it.
void AnimationBase::SetStateUp(AnimationState value) {
  if (SetAnimationStateUp(value)) stateUp = value;
}

void AnimationBase::SetStateDown(AnimationState value) {
  if (SetAnimationStateDown(value)) stateDown = value;
}

// Times are compared with a tolerance of 0.00001 seconds because they are computed floats. The
// same function at a clearly different time is added as another event.
void AnimationBase::AttachEventOnce(engine::AnimationClip& clip, const std::string& function, float time) {
  for (const auto& e : clip.events())
    if (e.functionName == function && std::abs(e.time - time) < 1e-5f) return;
  clip.AddEvent(function, time);
}

void AnimationBase::Run() { engine::Log::Info(gameObject().name() + " run!"); }

void AnimationBase::Idle() { engine::Log::Info(gameObject().name() + " idle!"); }

engine::Animation* AnimationBase::animation() const { return GetComponent<engine::Animation>(); }

// Layer and wrap mode are written to the found state itself, so a later lookup that ends on the
// same state replaces them.
engine::AnimationState* AnimationBase::getAnimation(const std::string& name, int layer, engine::WrapMode mode) {
  engine::Animation* anim = animation();
  engine::AnimationState* state = nullptr;
  if (anim) {
    state = anim->GetState(name);
    if (!state) state = anim->GetState(kFallbackClip);
  }
  if (!state) {
    engine::Log::Error(gameObject().name() + " has no clip \"" + name + "\" and no \"" + kFallbackClip + "\"");
    return nullptr;
  }
  state->SetLayer(layer);
  state->SetWrapMode(mode);
  return state;
}

engine::AnimationState* AnimationBase::getAnimation(const std::string& name, int layer, engine::WrapMode mode,
                                                    engine::Transform* mixing, bool isBlend) {
  engine::AnimationState* state = getAnimation(name, layer, mode);
  if (!state) return nullptr;
  // A blend clip must not show before its weight is driven from outside, so it starts off. Without
  // isBlend, the enabled flag and weight stay untouched.
  if (isBlend) {
    state->SetEnabled(false);
    state->SetWeight(0.0f);
  }
  if (mixing) state->AddMixingTransform(*mixing);
  return state;
}

AnimationBase::AnimationPro AnimationBase::getAnimationPro(const std::string& name, AnimationLayer layer,
                                                           engine::WrapMode mode, uint8_t forceTypes) {
  AnimationPro pro;
  pro.layer = layer;
  pro.forceTypes = forceTypes;
  pro.mode = mode;
  if (engine::AnimationState* state = getAnimation(name, static_cast<int>(layer), mode)) {
    pro.animationState = engine::Ref<engine::AnimationState>(state);
    // Takes the name from the state found, not from the one asked for, so playing by name also
    // works after the fallback. With no state the name stays empty and exists() is false.
    pro.name = state->name();
  }
  return pro;
}

AnimationBase::AnimationPro AnimationBase::getAnimationPro(const std::string& name, AnimationLayer layer,
                                                           engine::WrapMode mode, uint8_t forceTypes,
                                                           PlayType playType) {
  AnimationPro pro = getAnimationPro(name, layer, mode, forceTypes);
  pro.playType = playType;
  return pro;
}

AnimationBase::AnimationPro AnimationBase::getAnimationPro(const std::string& name, AnimationLayer layer,
                                                           engine::WrapMode mode, uint8_t forceTypes,
                                                           engine::Transform* mixing, bool isBlend) {
  AnimationPro pro;
  pro.layer = layer;
  pro.forceTypes = forceTypes;
  pro.mode = mode;
  if (engine::AnimationState* state = getAnimation(name, static_cast<int>(layer), mode, mixing, isBlend)) {
    pro.animationState = engine::Ref<engine::AnimationState>(state);
    pro.name = state->name();
  }
  return pro;
}

void AnimationBase::Reflect(engine::TypeInfo<AnimationBase>& t) {
  t.Field("lean", &AnimationBase::lean, "aim blend: positive aims up, negative down")
      .Field("leanFire", &AnimationBase::leanFire, "fire blend: positive aims up, negative down");
}
