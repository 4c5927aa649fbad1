#pragma once
// Plays four lists of timed steps side by side, each firing at most one step a frame: the
// move track (seconds, and only on move passes that animation steps hand out), the attack
// and action tracks (delays in whole frames) and the animation track (seconds). Its
// builders append the boss's poses with delays taken from the clips' own lengths.
#include <string>
#include <vector>

#include "enemies/boss/AnimationBossRobot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/script/MonoMoveScript.h"

class ScriptUnitHandle : public engine::Component {
 public:
  using Pose = AnimationBossRobot::BossRobotAnimationState;

  // A subclass with its own first-frame or per-frame code calls these first.
  void Start() override;
  void Update() override;

  // One frame of all four tracks.
  void UpdateTracks();
  // Counters (move passes included) to 0: the lists play again from their first steps.
  void StartScript();
  // Empties the lists; the counters stay.
  void ClearScript();
  void Dispose() { ClearScript(); }
  void ClearMoveScript() { moveList.clear(); }
  void ClearAttackScript() { attackList.clear(); }
  void ClearActionScript() { actionList.clear(); }
  bool End() const { return true; }

  // Clip lengths, in seconds, of the poses the builders wait for.
  float GetLaserUpTime() const { return ClipLength(Pose::LASER_UP); }
  float GetJumpUpTime() const { return ClipLength(Pose::JUMPUP); }
  float GetAttackMissileTime() const { return ClipLength(Pose::MISSILE); }
  float GetStandUpTime() const { return ClipLength(Pose::GET_UP); }

  // ---- sequence builders (append steps) ----
  void AttackBossLaser(float LaserLunchTime);
  void BossJump(float JumpTime);
  void BossIdle(float IdleTime);
  void AttackBossMissile();
  void BossParalysis(float time);
  void BossStand(float time);
  void BossStandFire(float time);
  void BossWalkForward(float time);
  void BossWalkBackward(float time);
  void BossSitFire(float time);
  void MovePassPlusPlus();
  void MovePassPlusPlus(float time);
  void MovePassPlus2();
  void MovePassPlus2(float time);
  void AttackEnemyNormal(float time);
  void AttackEnemyDir(float time);
  void AttackEnemyMissile(float time);
  void AttackBossNormal(float time);
  void AttackBossLasering(float time);
  void AttackBossNone(float time, float radius);
  // Kept for callers of the older timeline; they do nothing.
  void MoveBasic(long /*frame*/, float /*transX*/, float /*transY*/, float /*transZ*/, float /*rotX*/, float /*rotY*/,
                 float /*rotZ*/) {}
  void MoveBasic(long /*frame*/, float /*transX*/, float /*transY*/, float /*transZ*/, float /*rotX*/, float /*rotY*/,
                 float /*rotZ*/, float /*addRotX*/, float /*addRotY*/, float /*addRotZ*/) {}
  void ChangeAction(float /*time*/, const std::string& /*name*/) {}

  // ---- the steps' callbacks, bound to this component ----
  MonoScriptDelegate AttackBossLaserUp();
  MonoScriptDelegate AttackBossLasering();
  MonoScriptDelegate AttackBossLaserDown();
  MonoScriptDelegate BossIdle();
  MonoScriptDelegate BossJumpUp();
  MonoScriptDelegate BossJumpDown();
  MonoScriptDelegate AttackBossMissileAnimation();
  MonoScriptDelegate BossParalysisDown();
  MonoScriptDelegate BossParalysisMiddle();
  MonoScriptDelegate BossParalysisUp();
  MonoScriptDelegate BossStandUp();
  MonoScriptDelegate BossStandMiddle1();
  MonoScriptDelegate BossStandMiddle2();
  MonoScriptDelegate BossStandDown();
  MonoScriptDelegate BossWalkForward();
  MonoScriptDelegate BossWalkBackward();
  MonoScriptDelegate BossSitFire();
  MonoScriptDelegate MovePassPlusPlusM();
  MonoScriptDelegate MovePassPlusPlusM2();
  // Log-only steps; one shared callback each.
  MonoScriptDelegate AttackEnemyNormal();
  MonoScriptDelegate AttackEnemyDir();
  MonoScriptDelegate AttackEnemyMissile();
  MonoScriptDelegate AttackBossNormal();
  MonoScriptDelegate AttackBossNone(float radius);

  static void Reflect(engine::TypeInfo<ScriptUnitHandle>& t);

  std::vector<MonoMoveScript> moveList;
  std::vector<MonoMoveScript> attackList;
  std::vector<MonoMoveScript> actionList;
  std::vector<MonoMoveScript> animationList;
  float moveTime = 0.0f;
  int moveIndex = 0;
  int movePass = 0;
  int attackStep = 0;
  int attackIndex = 0;
  int actionStep = 0;
  int actionIndex = 0;
  float animationTime = 0.0f;
  int animationIndex = 0;
  engine::Ref<AnimationBossRobot> animationBossRobot;

 protected:
  float ClipLength(Pose pose) const;
  // A callback that logs `text` and sets the pose.
  MonoScriptDelegate PoseStep(const char* text, Pose pose);
  void SetPose(Pose pose);
  void AppendStand(float time, MonoScriptDelegate stance);

 private:
  void StepMoveTrack();
  // The attack and action tracks: a step fires when its frame count matches its delay.
  static void StepFrameTrack(const std::vector<MonoMoveScript>& list, int& step, int& index);
  void StepAnimationTrack();
};
