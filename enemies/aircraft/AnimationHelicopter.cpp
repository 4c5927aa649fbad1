/*
 * Blends two poses of a helicopter model by the sign and size of lean. Start fetches the clip
 * states through getAnimation and enables the two poses at weight 0; Update then only has to
 * rewrite the weights, and a state that was not found is left out.
 */
#include "enemies/aircraft/AnimationHelicopter.h"

#include <algorithm>

#include "engine/core/Log.h"

engine::AnimationState* AnimationHelicopter::getAnimation(const std::string& name, int layer,
                                                          engine::WrapMode wrapMode) {
  auto* animation = GetComponent<engine::Animation>();
  if (!animation) return nullptr;
  engine::AnimationState* state = animation->GetState(name);
  if (!state) {
    engine::Log::Warning(name);
    state = animation->GetState(kFallbackClip);
  }
  if (!state) return nullptr;
  // Layer and wrap mode go on the fallback clip as well.
  state->SetLayer(layer);
  state->SetWrapMode(wrapMode);
  return state;
}

// "Down" serves as the idle and the braking pose: one state, which ends up on layer 1.
void AnimationHelicopter::Start() {
  idleAnim = getAnimation("Down", 0, engine::WrapMode::Loop);
  accelerateAnim = getAnimation("Up", 1, engine::WrapMode::Loop);
  if (accelerateAnim) {
    accelerateAnim->SetEnabled(true);
    accelerateAnim->SetWeight(0.0f);
  }
  decelerateAnim = getAnimation("Down", 1, engine::WrapMode::Loop);
  if (decelerateAnim) {
    decelerateAnim->SetEnabled(true);
    decelerateAnim->SetWeight(0.0f);
  }
}

void AnimationHelicopter::Update() {
  // A lean of 0.4 gives "Up" 0.4 and "Down" 0; a lean of -0.3 gives "Up" 0 and "Down" 0.3.
  if (accelerateAnim) accelerateAnim->SetWeight(std::max(0.0f, lean));
  if (decelerateAnim) decelerateAnim->SetWeight(std::max(0.0f, -lean));
}

void AnimationHelicopter::Reflect(engine::TypeInfo<AnimationHelicopter>& t) {
  t.Field("lean", &AnimationHelicopter::lean, "speed share from the mover: weight of the \"Up\" pose");
}
