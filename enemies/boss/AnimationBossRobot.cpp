/*
 * Turns a boss pose into a clip to play. Awake copies the pose-to-clip list into the table
 * inherited from the base, indexed by the pose's number, and BossEntry is the checked way to read
 * a pose back from it. SetBossState starts the clip and remembers the pose, while the controller
 * slots only cross-fade and leave the remembered pose alone. The freeze and force queries read the
 * same table through the base's own stateUp and stateDown, so both enums share one set of indices.
 */
#include "enemies/boss/AnimationBossRobot.h"

#include <array>

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"

namespace {

using Pose = AnimationBossRobot::BossRobotAnimationState;
using engine::WrapMode;

// One row of the pose list: which clip a pose uses, whether it repeats, and whether it starts at
// once or blends in.
struct PoseClip {
  Pose pose;
  const char* clip;
  WrapMode wrap;
  AnimationBase::PlayType playType;
};

// The poses that have a clip; the others (NOANIMATION, FIRE, DEAD1, DEAD2, WALK) play nothing.
constexpr auto PLAY = AnimationBase::PlayType::PLAY;
constexpr auto CROSSFADE = AnimationBase::PlayType::CROSSFADE;
// The row order is free because Awake places each row by its pose. The size must match the number
// of rows: 22 poses less the 5 without a clip gives 17.
constexpr std::array<PoseClip, 17> kPoseClips{{
    {Pose::WALK_FORWARD, "Walk", WrapMode::Loop, CROSSFADE},
    {Pose::WALK_BACKWARD, "BackWalk", WrapMode::Loop, CROSSFADE},
    {Pose::IDLE, "Idle", WrapMode::Loop, CROSSFADE},
    {Pose::JUMPUP, "Jump01", WrapMode::Once, PLAY},
    {Pose::JUMPDOWN, "Jump02", WrapMode::Once, PLAY},
    {Pose::LASER_UP, "Attack02_1", WrapMode::Once, PLAY},
    {Pose::LASER_MIDDLE, "Attack02_2", WrapMode::Loop, PLAY},
    {Pose::LASER_DOWN, "Attack02_3", WrapMode::Once, PLAY},
    {Pose::PARALYSIS_UP, "Paralysis03", WrapMode::Once, PLAY},
    {Pose::PARALYSIS_MIDDLE, "Paralysis02", WrapMode::Loop, PLAY},
    {Pose::PARALYSIS_DOWN, "Paralysis01", WrapMode::Once, PLAY},
    {Pose::MISSILE, "Attack01", WrapMode::Once, CROSSFADE},
    {Pose::GET_UP, "Get_up", WrapMode::Once, PLAY},
    {Pose::STAND, "Stand", WrapMode::Loop, PLAY},
    {Pose::STAND_FIRE, "Stand_Fire", WrapMode::Loop, PLAY},
    {Pose::SIT_FIRE, "Attack03", WrapMode::Loop, CROSSFADE},
    {Pose::GET_DOWN, "Get_down", WrapMode::Once, PLAY},
}};

// Indexed by the enum's value, so the order must follow the enum. The extra slot gives COUNT
// itself a name, which makes 23 entries for 22 poses.
constexpr std::array<std::string_view, AnimationBossRobot::kBossStateCount + 1> kStateNames{
    "NOANIMATION",    "WALK_FORWARD", "WALK_BACKWARD", "IDLE",         "JUMPUP",
    "JUMPDOWN",       "FIRE",         "DEAD1",         "DEAD2",        "WALK",
    "LASER_UP",       "LASER_MIDDLE", "LASER_DOWN",    "PARALYSIS_UP", "PARALYSIS_MIDDLE",
    "PARALYSIS_DOWN", "MISSILE",      "GET_UP",        "STAND",        "STAND_FIRE",
    "SIT_FIRE",       "GET_DOWN",     "COUNT"};

constexpr float kPoseFade = 0.3f;  // seconds of a pose's cross-fade

}  // namespace

// A negative value turns into a huge size_t, so the single comparison catches both ends. The view
// points at string literals and stays valid for the whole run.
std::string_view AnimationBossRobot::StateName(BossRobotAnimationState state) {
  const auto i = static_cast<size_t>(state);
  return i < kStateNames.size() ? kStateNames[i] : std::string_view("UNKNOWN");
}

// Must run before any pose is set, since BossEntry finds no clips in an unfilled table. The play
// type is written after the assignment, which replaces the whole entry.
void AnimationBossRobot::Awake() {
  for (const PoseClip& p : kPoseClips) {
    AnimationPro& entry = m_animationStates[static_cast<size_t>(p.pose)];
    entry = getAnimationPro(p.clip, AnimationLayer::Layer0, p.wrap, 0);
    entry.playType = p.playType;
  }
}

// Null also covers a valid pose whose entry holds no clip, such as FIRE, so callers need just one
// test. The pointer leads into this object's table and must not outlive it.
const AnimationBase::AnimationPro* AnimationBossRobot::BossEntry(BossRobotAnimationState state) const {
  const auto i = static_cast<int>(state);
  if (i < 0 || i >= kBossStateCount) return nullptr;
  const AnimationPro& entry = m_animationStates[static_cast<size_t>(i)];
  return entry.exists() ? &entry : nullptr;
}

float AnimationBossRobot::ClipLength(BossRobotAnimationState state) const {
  const AnimationPro* entry = BossEntry(state);
  return entry ? entry->animationState->length() : 0.0f;
}

void AnimationBossRobot::SetBossState(BossRobotAnimationState value) {
  SetAnimationBossState(value);
  bossState = value;
}

// Returns true even when nothing was started. A pose without a clip leaves whatever is playing
// untouched, and bossState is not changed here; SetBossState does that.
bool AnimationBossRobot::SetAnimationBossState(BossRobotAnimationState value) {
  engine::Log::Info(std::string(StateName(value)));
  const AnimationPro* entry = BossEntry(value);
  engine::Animation* anim = animation();
  if (!entry || !anim) return true;
  if (entry->playType == PlayType::PLAY) {
    anim->Play(entry->name);
  } else {
    engine::Log::Info("CROSSFADE");
    anim->CrossFade(entry->name, kPoseFade);
  }
  return true;
}

// Uses the animation's default fade time rather than kPoseFade, and does not update bossState, so
// BossState() keeps reporting the pose set last.
void AnimationBossRobot::CrossFadeEntry(int index) {
  const AnimationPro* entry = BossEntry(static_cast<BossRobotAnimationState>(index));
  if (entry && animation()) animation()->CrossFade(entry->name);
}

void AnimationBossRobot::Idle_Down() { CrossFadeEntry(static_cast<int>(BossRobotAnimationState::JUMPDOWN)); }
void AnimationBossRobot::RunForward() { CrossFadeEntry(static_cast<int>(BossRobotAnimationState::WALK_FORWARD)); }
void AnimationBossRobot::RunBackward() { CrossFadeEntry(static_cast<int>(BossRobotAnimationState::WALK_BACKWARD)); }
// The jump slots point at entries 7 and 8 of the table, which hold no clip.
void AnimationBossRobot::JumpUP() { CrossFadeEntry(static_cast<int>(BossRobotAnimationState::DEAD1)); }
void AnimationBossRobot::JumpDown() { CrossFadeEntry(static_cast<int>(BossRobotAnimationState::DEAD2)); }

// The lower track's state changes only if the base accepted the animation; otherwise the old state
// stays.
void AnimationBossRobot::JumpDownAnimation() {
  if (SetAnimationStateDown(AnimationState::JUMPDOWN)) stateDown = AnimationState::JUMPDOWN;
}

uint8_t AnimationBossRobot::GetCurrentForceType() {
  const auto i = static_cast<size_t>(stateDown);
  return i < m_animationStates.size() ? m_animationStates[i].forceTypes : 0;
}

// Takes its clip from the attack01 reference instead of the pose table. The lower track is reset
// even if no clip could be started.
void AnimationBossRobot::Attack01() {
  if (attack01 && animation()) animation()->CrossFade(attack01->name());
  stateDown = AnimationState::NOANIMATION;
}

// Stops the earlier clip only when its layer is strictly below the new one's. With two entries on
// Layer0, as Awake sets them, the comparison is false and both keep running.
void AnimationBossRobot::StopPreAnimation(AnimationState animationPreState, AnimationState animationCurrentState) {
  if (animationPreState == AnimationState::NOANIMATION) return;
  const auto pre = static_cast<size_t>(animationPreState);
  const auto current = static_cast<size_t>(animationCurrentState);
  if (pre >= m_animationStates.size() || current >= m_animationStates.size()) return;
  const AnimationPro& preEntry = m_animationStates[pre];
  if (preEntry.layer < m_animationStates[current].layer && preEntry.exists() && animation())
    animation()->Stop(preEntry.name);
}

// Answers true whenever the upper track cannot block: state outside the table, no clip, no
// animation, or a clip that is not playing. Only then are the flag bits tested; an entry with
// forceTypes 0 blocks nothing even while it plays.
bool AnimationBossRobot::NotFrozenBy(ForceType flag) const {
  const auto i = static_cast<size_t>(stateUp);
  if (i >= m_animationStates.size()) return true;
  const AnimationPro& entry = m_animationStates[i];
  if (!entry.exists() || !animation() || !animation()->IsPlaying(entry.name)) return true;
  return (entry.forceTypes & static_cast<uint8_t>(flag)) == 0;
}

bool AnimationBossRobot::IsNoUpAnimationFreeze() const { return NotFrozenBy(ForceType::UP); }
bool AnimationBossRobot::IsNoDownAnimationFreeze() const { return NotFrozenBy(ForceType::DOWN); }
bool AnimationBossRobot::IsNoFireFreeze() const { return NotFrozenBy(ForceType::FIRE); }
bool AnimationBossRobot::IsNoMoveFreeze() const { return NotFrozenBy(ForceType::MOVE); }

void AnimationBossRobot::Reflect(engine::TypeInfo<AnimationBossRobot>& t) { t.Base<AnimationBase>(); }
