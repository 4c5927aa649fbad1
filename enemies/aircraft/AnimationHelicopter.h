#pragma once
// Leans a helicopter's model with its speed: the mover writes `lean` (positive while it
// speeds up or brakes, negative never by the mover), and the "Up" pose takes that weight.
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class AnimationHelicopter : public engine::Component {
 public:
  static constexpr const char* kFallbackClip = "Take 001";

  void Start() override;
  void Update() override;

  // The clip state of that name, or "Take 001" with a warning when the model lacks it; null
  // when neither is there.
  engine::AnimationState* getAnimation(const std::string& name, int layer, engine::WrapMode wrapMode);

  static void Reflect(engine::TypeInfo<AnimationHelicopter>& t);

  engine::Ref<engine::AnimationState> idleAnim;
  engine::Ref<engine::AnimationState> accelerateAnim;
  engine::Ref<engine::AnimationState> decelerateAnim;
  float lean = 0.0f;
};
