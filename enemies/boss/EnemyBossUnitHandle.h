#pragma once
// The robot boss's brain on the boss root "BOSS". It plays the boss timeline and, whenever
// the animation track has run out, empties the tracks, draws the next attack from its table
// and appends the attack's poses, shots and the idle pause after it. It walks and jumps the
// boss between three stage positions, turns its body left or right, takes its hit points
// from the enemy table, and at death collapses the boss and ends the level.
#include <array>
#include <vector>

#include "enemies/boss/BossData.h"
#include "enemies/boss/ScriptUnitHandle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "soldier/core/PropertyBase.h"

class BossAnimationAction;

class EnemyBossUnitHandle : public ScriptUnitHandle {
 public:
  enum class Orient { Left = 0, Right = 1 };
  enum class BossPosition { Left = 0, Middle = 1, Right = 2 };

  static constexpr int kBossEnemyId = 2016;  // the boss's row of the enemy table
  // The crouch before a jump's take-off, seconds.
  static constexpr float kJumpCrouch = 0.9166667f;
  // Yaw of the body facing left; facing right is its opposite.
  static constexpr float kLeftYaw = -121.4459f;
  // The ten attacks the brain draws from, each with the chance 1/10.
  static constexpr std::array<int, 10> kAttackTable{1, 2, 15, 3, 4, 6, 16, 7, 8, 9};

  void Start() override;
  void Update() override;

  Orient CurrentOrient() const { return m_orient; }
  // Turns the boss and stores the side.
  void SetCurrentOrient(Orient value);
  // The stage position the next walk or jump goes to.
  glm::vec3 CurrentPosition() const;

  // Hit points of the boss's RobotBossProperty from the enemy table at the chosen
  // character's level; a level or row the table lacks keeps the hit points as they are.
  void SetBossLevel();
  // Turns the body (and the laser) to the side; does not store it.
  void SetOrient(Orient orient);
  // Appends a step that makes `position` the target of the next walk or jump.
  void SetDirPosition(BossPosition position);
  void MoveTo();
  void MoveToFast(float scale);
  void JumpTo();

  // Builds the attack of a table value after making its parameter set current; a value
  // with no attack builds nothing.
  void BuildAttack(int value);

  // ---- the attacks (append their steps) ----
  void AttackAllMissile();
  void AttackTraceMissile();
  void AttackNormalMissile();
  void LounchThreeLaserBall(float LunchTime, float sitTime);
  void LounchTraceThreeLaserBall(float LunchTime, float sitTime);
  void LounchLaserBall(float time);
  void LounchTraceLaserBall(float time);
  void LaserAttack(float time);
  void LaunchDownBigMissile(float time);
  void LaunchDownSmallMissile(float time, int count);
  void LaunchLaserBalls(float time, int count);

  // ---- the brain's own steps, bound to it ----
  MonoScriptDelegate BeginMove();
  MonoScriptDelegate StopMove();
  MonoScriptDelegate BeginJump();
  MonoScriptDelegate LounchThreeLaserBall();
  MonoScriptDelegate OpenLaser();
  MonoScriptDelegate OpenLaserEffect();
  MonoScriptDelegate CloseLaser();
  MonoScriptDelegate LaunchMissileCollect();
  MonoScriptDelegate LounchBigLaserBall();
  MonoScriptDelegate LaunchLaserBalls();
  MonoScriptDelegate LaunchDownSmallMissile();
  MonoScriptDelegate LaunchDownBigMissile();
  MonoScriptDelegate SetDirPositionLeft();
  MonoScriptDelegate SetDirPositionMiddle();
  MonoScriptDelegate SetDirPositionRight();

  static void Reflect(engine::TypeInfo<EnemyBossUnitHandle>& t);

  BossPosition bossPosition = BossPosition::Left;
  std::vector<engine::Ref<engine::Transform>> PositionTransforms;  // Left, Middle, Right
  Orient m_orient = Orient::Left;
  engine::Ref<BossAnimationAction> bossAnimationAction;
  float Vmagnitude = 1.0f;  // unused
  float MoveTime = 1.5f;    // seconds of a walk between stage positions
  engine::Ref<PropertyBase> propertyBase;
  engine::Ref<BossData> bossData;
  std::vector<int> RandomNumbers;
  int RandomIndexTemp = 0;  // the index of the last draw
  bool deadOnce = true;
  float tTemp = 0.0f;  // flight seconds of the current jump

 private:
  bool m_moving = false;  // a walk or jump runs until its stop step
  glm::vec3 m_moveVelocity{0.0f};
  void UpdateSelectAction();
  void UpdateDead();
  // What the dropped steps of a running attack would have ended: motion, beam, rumble.
  void EndRunningAttack();
  // The shared part of the missile attacks: the collector, homing, the salvo count.
  void PrepareMissiles(bool open, bool homing);
  // `count` shots `time` apart over a stand-and-fire stance of `time` seconds.
  void StandAndFire(float time, int count, const MonoScriptDelegate& shot);
  void SetVelocity(glm::vec3 velocity);
  void KeepMoving();
  BossData::MissileType Missiles() const;
  BossData::LaserBall Balls() const;
  BossData::LaserRay Ray() const;
  // A step that logs `text` and runs `action` on the weapons.
  MonoScriptDelegate WeaponStep(const char* text, void (BossAnimationAction::*action)());
};
