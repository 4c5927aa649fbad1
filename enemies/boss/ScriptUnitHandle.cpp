/*
 * Builders append steps, each a delay plus a callback, to the lists, and Update walks every list
 * with its own index and clock. A delay counts from the firing of the step before it in the same
 * list, not from the start of the sequence. The tracks meet in movePass: callbacks on the
 * animation track raise it, and each move step that fires uses one up. Finished steps stay in
 * their lists, so StartScript can replay them by resetting the counters.
 */
#include "enemies/boss/ScriptUnitHandle.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "soldier/script/FloatText.h"

namespace {

// The step's callback, copied out of its list: a callback may append to the list it sits
// in, which may move the list's storage while the callback runs.
MonoScriptDelegate CallbackOf(const std::vector<MonoMoveScript>& list, int index) {
  // The index is not checked here; callers test it with HasStep first.
  return list[static_cast<size_t>(index)].monoScriptDelegate;
}

// A step with an empty callback is allowed and acts as a plain pause.
void Run(const MonoScriptDelegate& action) {
  if (action) action();
}

// An index equal to the size means the track has finished. Its clock stands still then, so a step
// appended later waits its full delay from that point.
bool HasStep(const std::vector<MonoMoveScript>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

// The lambda keeps the pointer, not the characters, so `text` must outlive the callback; a string
// literal does.
MonoScriptDelegate LogOnly(const char* text) {
  return [text] { engine::Log::Info(text); };
}

constexpr const char* kShake = "Boss_shake";  // the rumble from the rise to the sit-down

}  // namespace

void ScriptUnitHandle::Start() { StartScript(); }

void ScriptUnitHandle::Update() { UpdateTracks(); }

// The animation track runs last, so a move pass granted in this frame is first seen by the move
// track in the next one.
void ScriptUnitHandle::UpdateTracks() {
  StepMoveTrack();
  StepFrameTrack(attackList, attackStep, attackIndex);
  StepFrameTrack(actionList, actionStep, actionIndex);
  StepAnimationTrack();
}

void ScriptUnitHandle::StepMoveTrack() {
  // Without a pass the clock stops too, so the delay of a move step counts only frames in which a
  // pass is held.
  if (movePass < 1 || !HasStep(moveList, moveIndex)) return;
  // The time is tested before the frame is added, so a delay of 0 fires on the first frame that
  // holds a pass.
  if (moveTime >= moveList[static_cast<size_t>(moveIndex)].LastTime()) {
    moveTime = 0.0f;
    Run(CallbackOf(moveList, moveIndex));
    ++moveIndex;
    --movePass;
    // Zeroed again after the callback, so that anything it wrote to moveTime is dropped and the
    // next step starts from 0.
    moveTime = 0.0f;
  } else {
    moveTime += engine::Time::deltaTime();
  }
}

// One call is one frame. With a delay of 3, three calls raise `step` from 0 to 3 and the fourth
// fires. Two steps of delay 0 still take two frames, since one call fires at most one step.
void ScriptUnitHandle::StepFrameTrack(const std::vector<MonoMoveScript>& list, int& step, int& index) {
  if (!HasStep(list, index)) return;
  // A delay that is no whole number never matches: the track stays on that step.
  if (static_cast<float>(step) == list[static_cast<size_t>(index)].LastTime()) {
    // The callback runs before the counters move on, so during it `index` still names the step
    // being played.
    Run(CallbackOf(list, index));
    step = 0;
    ++index;
  } else {
    ++step;
  }
}

void ScriptUnitHandle::StepAnimationTrack() {
  if (!HasStep(animationList, animationIndex)) return;
  const float lastTime = animationList[static_cast<size_t>(animationIndex)].LastTime();
  // Time beyond the delay is dropped, not carried over: with a delay of 0.5 and frames of 0.2 s
  // the step fires at 0.6 and the next one starts from 0. Long sequences therefore run slightly
  // longer than the sum of their delays.
  if (animationTime >= lastTime) {
    engine::Log::Info("Action : animationTime" + FloatText(animationTime) + "LastTime  " + FloatText(lastTime) +
                      " animationIndex " + std::to_string(animationIndex));
    animationTime = 0.0f;
    Run(CallbackOf(animationList, animationIndex));
    ++animationIndex;
  } else {
    animationTime += engine::Time::deltaTime();
  }
}

void ScriptUnitHandle::StartScript() {
  moveTime = 0.0f;
  moveIndex = 0;
  // Unused passes are dropped, so moves wait again until an animation step grants one.
  movePass = 0;
  attackStep = 0;
  attackIndex = 0;
  actionStep = 0;
  actionIndex = 0;
  animationTime = 0.0f;
  animationIndex = 0;
}

// Because the indices stay, new steps need StartScript to play from the first: with animationIndex
// at 4, the first four steps appended after a clear would be passed over.
void ScriptUnitHandle::ClearScript() {
  moveList.clear();
  attackList.clear();
  actionList.clear();
  animationList.clear();
}

// Builders read this while appending, not while playing, so animationBossRobot has to be set
// before they are called. Without it the clip delays are 0 and the poses follow one another frame
// by frame.
float ScriptUnitHandle::ClipLength(Pose pose) const {
  return animationBossRobot ? animationBossRobot->ClipLength(pose) : 0.0f;
}

void ScriptUnitHandle::SetPose(Pose pose) {
  if (animationBossRobot)
    animationBossRobot->SetBossState(pose);
  else
    engine::Log::Error(gameObject().name() + ": no boss animation to show " +
                       std::string(AnimationBossRobot::StateName(pose)));
}

// The callback holds a plain pointer to this component and to `text`: it must not run after the
// component is gone, and a step copied to another handle would still pose this one.
MonoScriptDelegate ScriptUnitHandle::PoseStep(const char* text, Pose pose) {
  return [this, text, pose] {
    engine::Log::Info(text);
    SetPose(pose);
  };
}

// ---- builders ----

void ScriptUnitHandle::AttackBossLaser(float LaserLunchTime) {
  animationList.emplace_back(0.0f, AttackBossLaserUp());
  animationList.emplace_back(ClipLength(Pose::LASER_UP), AttackBossLasering());
  animationList.emplace_back(LaserLunchTime, AttackBossLaserDown());
  animationList.emplace_back(ClipLength(Pose::LASER_DOWN), BossIdle());
}

void ScriptUnitHandle::BossJump(float JumpTime) {
  animationList.emplace_back(0.0f, BossJumpUp());
  // JumpTime is added to the clip length, so the boss stays up that long after the jump clip has
  // ended.
  animationList.emplace_back(ClipLength(Pose::JUMPUP) + JumpTime, BossJumpDown());
  animationList.emplace_back(ClipLength(Pose::JUMPDOWN), BossIdle());
}

void ScriptUnitHandle::BossIdle(float IdleTime) { animationList.emplace_back(IdleTime, BossIdle()); }

void ScriptUnitHandle::AttackBossMissile() {
  animationList.emplace_back(0.0f, AttackBossMissileAnimation());
  animationList.emplace_back(ClipLength(Pose::MISSILE), BossIdle());
}

void ScriptUnitHandle::BossParalysis(float time) {
  animationList.emplace_back(0.0f, BossParalysisDown());
  animationList.emplace_back(ClipLength(Pose::PARALYSIS_DOWN), BossParalysisMiddle());
  // `time` counts from the middle pose, so the whole paralysis lasts longer by the lengths of the
  // down and up clips.
  animationList.emplace_back(time, BossParalysisUp());
  animationList.emplace_back(ClipLength(Pose::PARALYSIS_UP), BossIdle());
}

// Rise, hold `stance` for `time` once the rise has ended, sit back down and idle.
void ScriptUnitHandle::AppendStand(float time, MonoScriptDelegate stance) {
  animationList.emplace_back(0.0f, BossStandUp());
  animationList.emplace_back(ClipLength(Pose::GET_UP), std::move(stance));
  animationList.emplace_back(time, BossStandDown());
  animationList.emplace_back(ClipLength(Pose::GET_DOWN), BossIdle());
}

void ScriptUnitHandle::BossStand(float time) { AppendStand(time, BossStandMiddle1()); }

void ScriptUnitHandle::BossStandFire(float time) { AppendStand(time, BossStandMiddle2()); }

void ScriptUnitHandle::BossWalkForward(float time) {
  // No clip length is used here: the pose simply holds for `time` seconds before the idle step.
  animationList.emplace_back(0.0f, BossWalkForward());
  animationList.emplace_back(time, BossIdle());
}

void ScriptUnitHandle::BossWalkBackward(float time) {
  animationList.emplace_back(0.0f, BossWalkBackward());
  animationList.emplace_back(time, BossIdle());
}

void ScriptUnitHandle::BossSitFire(float time) {
  animationList.emplace_back(0.0f, BossSitFire());
  animationList.emplace_back(time, BossIdle());
}

void ScriptUnitHandle::MovePassPlusPlus() { MovePassPlusPlus(0.0f); }
// The grant queues behind the poses already in the animation list, which is how a move is timed to
// start with a certain pose.
void ScriptUnitHandle::MovePassPlusPlus(float time) { animationList.emplace_back(time, MovePassPlusPlusM()); }
void ScriptUnitHandle::MovePassPlus2() { MovePassPlus2(0.0f); }
void ScriptUnitHandle::MovePassPlus2(float time) { animationList.emplace_back(time, MovePassPlusPlusM2()); }

// The attack builders fill a track that counts frames, so `time` is a number of frames here and
// must be whole, for example 30 and not 0.5.
void ScriptUnitHandle::AttackEnemyNormal(float time) { attackList.emplace_back(time, AttackEnemyNormal()); }
void ScriptUnitHandle::AttackEnemyDir(float time) { attackList.emplace_back(time, AttackEnemyDir()); }
void ScriptUnitHandle::AttackEnemyMissile(float time) { attackList.emplace_back(time, AttackEnemyMissile()); }
void ScriptUnitHandle::AttackBossNormal(float time) { attackList.emplace_back(time, AttackBossNormal()); }
// Unlike its neighbours, which only log, this step sets a pose from the attack track, so it can
// replace one the animation track has just set.
void ScriptUnitHandle::AttackBossLasering(float time) { attackList.emplace_back(time, AttackBossLasering()); }
void ScriptUnitHandle::AttackBossNone(float time, float radius) {
  attackList.emplace_back(time, AttackBossNone(radius));
}

// ---- callbacks ----

MonoScriptDelegate ScriptUnitHandle::AttackBossLaserUp() { return PoseStep("AttackBossLaserUp", Pose::LASER_UP); }
MonoScriptDelegate ScriptUnitHandle::AttackBossLasering() { return PoseStep("AttackBossLasering", Pose::LASER_MIDDLE); }
MonoScriptDelegate ScriptUnitHandle::AttackBossLaserDown() { return PoseStep("AttackBossLaserDown", Pose::LASER_DOWN); }
MonoScriptDelegate ScriptUnitHandle::BossIdle() { return PoseStep("AttackBossIdle", Pose::IDLE); }
MonoScriptDelegate ScriptUnitHandle::BossJumpUp() { return PoseStep("BossJumpUp", Pose::JUMPUP); }
MonoScriptDelegate ScriptUnitHandle::BossJumpDown() { return PoseStep("BossJumpDown", Pose::JUMPDOWN); }
MonoScriptDelegate ScriptUnitHandle::AttackBossMissileAnimation() {
  return PoseStep("AttackBossMissileAnimation", Pose::MISSILE);
}
MonoScriptDelegate ScriptUnitHandle::BossParalysisDown() { return PoseStep("BossParalysisDown", Pose::PARALYSIS_DOWN); }
MonoScriptDelegate ScriptUnitHandle::BossParalysisMiddle() {
  return PoseStep("BossParalysisMiddle", Pose::PARALYSIS_MIDDLE);
}
MonoScriptDelegate ScriptUnitHandle::BossParalysisUp() { return PoseStep("BossParalysisUp", Pose::PARALYSIS_UP); }

// The sound started here is stopped by the BossStandDown step. A sequence cut off between the two
// sends no StopAudio.
MonoScriptDelegate ScriptUnitHandle::BossStandUp() {
  return [this] {
    engine::Log::Info("BossStandUp");
    SetPose(Pose::GET_UP);
    gameObject().SendMessage("PlayAudio", std::string(kShake));
  };
}

MonoScriptDelegate ScriptUnitHandle::BossStandMiddle1() { return PoseStep("BossStandMiddle1", Pose::STAND); }
MonoScriptDelegate ScriptUnitHandle::BossStandMiddle2() { return PoseStep("BossStandMiddle2", Pose::STAND_FIRE); }

MonoScriptDelegate ScriptUnitHandle::BossStandDown() {
  return [this] {
    engine::Log::Info("BossStandDown");
    SetPose(Pose::GET_DOWN);
    gameObject().SendMessage("StopAudio", std::string(kShake));
  };
}

MonoScriptDelegate ScriptUnitHandle::BossWalkForward() { return PoseStep("BossWalkForward", Pose::WALK_FORWARD); }
MonoScriptDelegate ScriptUnitHandle::BossWalkBackward() { return PoseStep("BossWalkBackeward", Pose::WALK_BACKWARD); }
MonoScriptDelegate ScriptUnitHandle::BossSitFire() { return PoseStep("BossSitFire", Pose::SIT_FIRE); }

MonoScriptDelegate ScriptUnitHandle::MovePassPlusPlusM() {
  return [this] {
    engine::Log::Info("AddMovePass");
    movePass += 1;
  };
}

// Two passes let two move steps fire without another grant. Passes add up, so this also works
// while earlier ones are unused.
MonoScriptDelegate ScriptUnitHandle::MovePassPlusPlusM2() {
  return [this] {
    engine::Log::Info("AddMovePass");
    movePass += 2;
  };
}

// The callback captures no component, so one static copy can serve every instance.
MonoScriptDelegate ScriptUnitHandle::AttackEnemyNormal() {
  static const MonoScriptDelegate step = LogOnly("AttackEnemyNormal");
  return step;
}
MonoScriptDelegate ScriptUnitHandle::AttackEnemyDir() {
  static const MonoScriptDelegate step = LogOnly("AttackEnemyDir");
  return step;
}
MonoScriptDelegate ScriptUnitHandle::AttackEnemyMissile() {
  static const MonoScriptDelegate step = LogOnly("AttackEnemyMissile");
  return step;
}
MonoScriptDelegate ScriptUnitHandle::AttackBossNormal() {
  static const MonoScriptDelegate step = LogOnly("AttackBossNormal");
  return step;
}
MonoScriptDelegate ScriptUnitHandle::AttackBossNone(float /*radius*/) {
  static const MonoScriptDelegate step = LogOnly("AttackBossNone");
  return step;
}

void ScriptUnitHandle::Reflect(engine::TypeInfo<ScriptUnitHandle>& t) {
  t.Field("animationBossRobot", &ScriptUnitHandle::animationBossRobot,
          "the boss animation whose poses the steps set and whose clip lengths the builders read");
}
