#pragma once
// The clip animation of a walking robot. Robots have lower-body clips only: the upper
// track records a state without playing anything, and the gun arms are aimed by the
// weapons. The roll clip tells the controller when its roll moves.
#include <cstdint>

#include "engine/animation/AnimationState.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/animation/AnimationBase.h"
#include "soldier/weapons/GunSystem.h"

class AnimationRobot : public AnimationBase {
 public:
  using StateRef = engine::Ref<engine::AnimationState>;

  void Awake() override;
  void OnEnable() override;

  void Idle_Down() override;
  void Fire() override {}
  void RunForward() override;
  void RunBackward() override;
  void JumpUP() override;
  void JumpDown() override;
  void Dead1() override {}
  void Dead2() override {}
  bool SetAnimationStateDown(AnimationState value) override;
  void JumpDownAnimation() override;
  uint8_t GetCurrentForceType() override;

  void Dodge();
  void DodgeDown();
  void Ready();
  // Seconds of the entry's clip; 0 when the model lacks it.
  float GetAnimationTime(AnimationState state) const;
  bool IsPlaying(AnimationState state) const;
  void SetGunAinmation(GunSystem::PLAYERGUN /*gun*/) {}
  // Stops the previous entry's clip when it is set and on a lower layer than the current one.
  void StopPreAnimation(AnimationState animationPreState, AnimationState animationCurrentState);
  // True when the upper entry blocks nothing of that kind (with robot clips: always).
  bool IsNoUpAnimationFreeze() const { return !IsFreeze(ForceType::UP); }
  bool IsNoDownAnimationFreeze() const { return !IsFreeze(ForceType::DOWN); }
  bool IsNoMoveFreeze() const { return !IsFreeze(ForceType::MOVE); }
  bool IsNoFireFreeze() const { return !IsFreeze(ForceType::FIRE); }

  static void Reflect(engine::TypeInfo<AnimationRobot>& t);

  StateRef runForward, runBackward, walk, fire, jumpUp, jumpDown, idle, ready;
  float WalkSpeed = 1.0f;  // playback speed of the run clip

 private:
  void BuildClipTable();
  void PlayEntry(AnimationState state);
  void CrossFadeEntry(AnimationState state);
  bool IsFreeze(ForceType flag) const;
};
