#pragma once
// The animation of every soldier model (player, enemy infantry, partner, preview models):
// builds the clip table on waking, attaches the clip events of the jump, roll and knife
// moments, swaps clip sets with the weapon slot, decides which track writes are accepted,
// and blends the aim and fire poses each frame.
#include <map>
#include <string>

#include "engine/animation/AnimationState.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "soldier/animation/AnimationBase.h"
#include "soldier/weapons/GunSystem.h"

class AnimationPlayer : public AnimationBase {
 public:
  using StateRef = engine::Ref<engine::AnimationState>;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  float reloadSpeed() const { return _reloadSpeed; }
  // Also changes the speed of the reload clip now, even while it plays.
  void SetReloadSpeed(float speed);
  float moveSpeedRate() const { return _moveSpeedRate; }
  void SetMoveSpeedRate(float rate);

  // Switches to the clip set of the weapon slot.
  void SetGunAinmation(GunSystem::PLAYERGUN gun);
  void StopAnimation(AnimationState state);

  // Clip-event receiver: the take-off clip has ended.
  void JumpMidUpAction() { JumpMidUp(); }

  void Idle_Up() override;
  void Run_Up() override;
  void Idle_Down() override;
  void Fire() override;
  void RunForward() override;
  void RunBackward() override;
  void DownKnee() override;
  void JumpUP() override;
  void JumpMidUp() override;
  void JumpMidDown() override;
  void JumpDown() override;
  void Reload() override;
  void Dead1() override;
  void Dead2() override;
  void Dead3() override;
  bool SetAnimationStateUp(AnimationState value) override;
  bool SetAnimationStateDown(AnimationState value) override;
  void JumpDownAnimation() override;
  void Sat() override;
  void SatJump() override;
  void SatJumpMid() override;
  void SatJumpDown() override;
  uint8_t GetCurrentForceType() override;

  void Reload2();
  void PlayDead() { Dead1(); }
  // The player's death.
  void PlayDead2() { Dead2(); }
  void PlayDead3() { Dead3(); }
  // The death of enemies and the partner.
  void PlayDead4();
  void Dead4();
  void Dithering1();
  void JumpDodge();
  void DodgeUp();
  void DodgeDown();
  void CloseAnimation();
  void Recede();
  // Alternates between the two hurt clips by the game time (one each second).
  void Hurt_Idle();
  void Kick();
  void Knife1();
  void Knife2();
  void Knife3();
  void Hit() {}

  // True when the playing upper clip does not block that: no entry, clip not playing, or
  // its flags lack UP, DOWN, FIRE or MOVE respectively.
  bool IsNoUpAnimationFreeze() const;
  bool IsNoDownAnimationFreeze() const;
  bool IsNoFireFreeze() const;
  bool IsNoMoveFreeze() const;
  void StopPreAnimation(AnimationState animationPreState, AnimationState animationCurrentState);
  void SetJumpDownFalse();

  static void Reflect(engine::TypeInfo<AnimationPlayer>& t);

  // Names of the models whose clips already carry the clip events (the clips are shared
  // by every model of a name). Emptied at each level-scene start and by the loading screen.
  inline static std::map<std::string, int> NameMap;

  StateRef runForward, runBackward, runUp, fire, fireUp, fireDown, idleUp, idleFireDown, aimUp, aimDown, idleDown,
      kneeDown, jumpUp, jumpDown, jumpMidUp, jumpMidDown, jumpDodge, reload, reload2, dead1, dead2, dead3, dead4,
      dithering, kick, recede, dodgeUp, dodgeDown;
  engine::Ref<engine::Transform> mixTransform;  // upper-body root bone "Bip01/Bip01 Spine"
  float _reloadSpeed = 2.0f;
  float _moveSpeedRate = 1.0f;
  bool InversWeapon = false;  // swaps the clip sets of GUN1 and GUN2
  bool IsRunPlayer = false;   // runs forward with "Run03" on layer 2
  float IdleUpWeight = 1.0f;
  bool isJumpDown = true;

 private:
  bool Playing(AnimationState state) const;
  bool Playing(const StateRef& state) const;
  void PlayEntry(AnimationState state);
  void CrossFadeEntry(AnimationState state, float fadeLength = 0.3f);
  void StopEntry(AnimationState state);
  void StopAll();
  void BuildClipTable();
  void AttachClipEvents();
  bool IsFreeze(ForceType flag) const;
  // The soldier's rigid body (on the model's parent) moves downwards.
  bool BodyFalling() const;
};
