#pragma once
// The robot boss's clip animation: 22 poses, each mapped to one clip of the body, and the
// pose property the boss timeline sets. Every pose sits on layer 0 and blocks nothing.
#include <string_view>

#include "engine/animation/AnimationState.h"
#include "engine/scene/Object.h"
#include "soldier/animation/AnimationBase.h"
#include "soldier/weapons/GunSystem.h"

class AnimationBossRobot : public AnimationBase {
 public:
  enum class BossRobotAnimationState {
    NOANIMATION = 0,
    WALK_FORWARD = 1,
    WALK_BACKWARD = 2,
    IDLE = 3,
    JUMPUP = 4,
    JUMPDOWN = 5,
    FIRE = 6,
    DEAD1 = 7,
    DEAD2 = 8,
    WALK = 9,
    LASER_UP = 10,
    LASER_MIDDLE = 11,
    LASER_DOWN = 12,
    PARALYSIS_UP = 13,
    PARALYSIS_MIDDLE = 14,
    PARALYSIS_DOWN = 15,
    MISSILE = 16,
    GET_UP = 17,
    STAND = 18,
    STAND_FIRE = 19,
    SIT_FIRE = 20,
    GET_DOWN = 21,
    COUNT = 22,
  };
  static constexpr int kBossStateCount = static_cast<int>(BossRobotAnimationState::COUNT);
  static std::string_view StateName(BossRobotAnimationState state);

  void Awake() override;

  BossRobotAnimationState BossState() const { return bossState; }
  // Plays or cross-fades the pose's clip, then stores the pose (a pose without a clip too).
  void SetBossState(BossRobotAnimationState value);
  bool SetAnimationBossState(BossRobotAnimationState value);

  // The pose's table entry; null for a pose outside the table.
  const AnimationPro* BossEntry(BossRobotAnimationState state) const;
  // Seconds of the pose's clip; 0 when the pose has none.
  float ClipLength(BossRobotAnimationState state) const;

  void Attack01();
  void SetGunAinmation(GunSystem::PLAYERGUN /*gun*/) {}
  void StopPreAnimation(AnimationState animationPreState, AnimationState animationCurrentState);
  bool IsNoUpAnimationFreeze() const;
  bool IsNoDownAnimationFreeze() const;
  bool IsNoFireFreeze() const;
  bool IsNoMoveFreeze() const;

  // The slots of the base a controller might call; the boss itself never does.
  void Idle_Down() override;
  void Fire() override {}
  void RunForward() override;
  void RunBackward() override;
  void JumpUP() override;
  void JumpDown() override;
  void Dead1() override {}
  void Dead2() override {}
  void JumpDownAnimation() override;
  uint8_t GetCurrentForceType() override;

  static void Reflect(engine::TypeInfo<AnimationBossRobot>& t);

  BossRobotAnimationState bossState = BossRobotAnimationState::NOANIMATION;
  engine::Ref<engine::AnimationState> runForward, runBackward, walk, fire, jumpUp, jumpDown, idle, attack01;

 private:
  // Cross-fades to the clip of the table entry at `index`, if it has one.
  void CrossFadeEntry(int index);
  // True unless the clip of the upper track plays and blocks `flag`.
  bool NotFrozenBy(ForceType flag) const;
};
