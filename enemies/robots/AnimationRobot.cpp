/*
 * Maps animation states to the robot's clips and plays them on request. Awake builds the entries,
 * which must exist before OnEnable replays the current lower state. Playback, length and
 * is-playing lookups all go through an entry and quietly do nothing, or give 0 or false, when the
 * clip is missing. SetAnimationStateDown starts the lower clips and returns false when it refuses
 * a change, so its caller can ask again later.
 */
#include "enemies/robots/AnimationRobot.h"

#include <string>

#include "engine/animation/Animation.h"

using State = AnimationBase::AnimationState;

namespace {

// One row of the clip table; slot names the public member that also receives the animation state,
// or is null when no such member is kept.
struct ClipRow {
  State state;
  const char* clip;
  engine::WrapMode mode;
  engine::Ref<engine::AnimationState> AnimationRobot::*slot;
};

constexpr auto kLoop = engine::WrapMode::Loop;
constexpr auto kOnce = engine::WrapMode::Once;

// Every entry plays on layer 0 and blocks nothing. The backward run and the walk share
// one clip.
const ClipRow kClipTable[] = {
    {State::RUN_FORWARD, "Run", kLoop, &AnimationRobot::runForward},
    {State::RUN_BACKWARD, "Backwalk", kLoop, &AnimationRobot::runBackward},
    {State::WALK, "Backwalk", kLoop, &AnimationRobot::walk},
    {State::IDLE_DOWN, "Idle02", kLoop, &AnimationRobot::idle},
    {State::JUMPUP, "Jump01", kOnce, &AnimationRobot::jumpUp},
    {State::JUMPDOWN, "Jump02", kOnce, &AnimationRobot::jumpDown},
    {State::DODGE, "Roll01", kOnce, nullptr},
    {State::DODGEDOWN, "Roll01_2", kOnce, nullptr},
    {State::READY, "Ready", kOnce, &AnimationRobot::ready},
};

}  // namespace

void AnimationRobot::Awake() { BuildClipTable(); }

void AnimationRobot::BuildClipTable() {
  // NOANIMATION gets a wrap mode but no clip, so asking to play it has no effect.
  AnimationPro& none = Entry(State::NOANIMATION);
  none.mode = kLoop;
  for (const ClipRow& row : kClipTable) {
    AnimationPro& entry = Entry(row.state);
    // entry is a reference, so this assignment fills the stored entry itself.
    entry = getAnimationPro(row.clip, AnimationLayer::Layer0, row.mode, 0);
    if (row.slot) this->*row.slot = entry.animationState;
  }
  // WalkSpeed scales only the forward run, and only if the model has that clip.
  if (runForward) runForward->SetSpeed(WalkSpeed);
  const AnimationPro& dodge = Entry(State::DODGE);
  if (dodge.exists() && dodge.animationState->clip()) {
    // The two events bracket the part of the roll that moves the body: the first opens it as the
    // clip starts, the second closes it at 0.4.
    AttachEventOnce(*dodge.animationState->clip(), "BeginDodgeMove", 0.0f);
    AttachEventOnce(*dodge.animationState->clip(), "DodgeStop", 0.4f);
  }
}

// A robot woken again (or revived) takes up the clip of the lower state it was in.
void AnimationRobot::OnEnable() { PlayEntry(stateDown); }

void AnimationRobot::PlayEntry(State state) {
  const AnimationPro& entry = Entry(state);
  if (engine::Animation* anim = animation(); anim && entry.exists()) anim->Play(entry.animationState->name());
}

void AnimationRobot::CrossFadeEntry(State state) {
  const AnimationPro& entry = Entry(state);
  if (engine::Animation* anim = animation(); anim && entry.exists()) anim->CrossFade(entry.animationState->name());
}

void AnimationRobot::Idle_Down() { CrossFadeEntry(State::IDLE_DOWN); }
void AnimationRobot::RunForward() { PlayEntry(State::RUN_FORWARD); }
void AnimationRobot::RunBackward() { CrossFadeEntry(State::RUN_BACKWARD); }
void AnimationRobot::JumpUP() { CrossFadeEntry(State::JUMPUP); }
void AnimationRobot::JumpDown() { CrossFadeEntry(State::JUMPDOWN); }
void AnimationRobot::Dodge() { PlayEntry(State::DODGE); }
void AnimationRobot::DodgeDown() { PlayEntry(State::DODGEDOWN); }
void AnimationRobot::Ready() { PlayEntry(State::READY); }

// The landing clip must run out before the legs take any other clip.
bool AnimationRobot::SetAnimationStateDown(State value) {
  // The controller repeats its request every step, so an unchanged state must count as accepted
  // without restarting the clip.
  if (value == stateDown) return true;
  if (IsPlaying(State::JUMPDOWN)) return false;
  switch (value) {
    case State::RUN_FORWARD:
      RunForward();
      break;
    case State::RUN_BACKWARD:
      RunBackward();
      break;
    case State::IDLE_DOWN:
      Idle_Down();
      break;
    case State::JUMPUP:
      JumpUP();
      break;
    case State::JUMPDOWN:
      JumpDown();
      break;
    case State::DODGE:
      Dodge();
      break;
    case State::DODGEDOWN:
      DodgeDown();
      break;
    case State::READY:
      Ready();
      break;
    // States without a case, such as DOWNKNEE or SAT, are accepted while the clip already playing
    // carries on.
    default:
      break;
  }
  return true;
}

void AnimationRobot::JumpDownAnimation() { SetStateDown(State::JUMPDOWN); }

uint8_t AnimationRobot::GetCurrentForceType() { return Entry(stateDown).forceTypes; }

float AnimationRobot::GetAnimationTime(State state) const {
  const AnimationPro& entry = Entry(state);
  // AIRobot uses this length as its wind-up time, so 0 means practically no wind-up.
  return entry.exists() ? entry.animationState->length() : 0.0f;
}

bool AnimationRobot::IsPlaying(State state) const {
  const AnimationPro& entry = Entry(state);
  engine::Animation* anim = animation();
  return anim && entry.exists() && anim->IsPlaying(entry.animationState->name());
}

void AnimationRobot::StopPreAnimation(State animationPreState, State animationCurrentState) {
  const AnimationPro& pre = Entry(animationPreState);
  // Equal layers stop nothing: for two entries from the clip table, both on layer 0, 0 >= 0
  // returns here.
  if (!pre.exists() || pre.layer >= Entry(animationCurrentState).layer) return;
  if (engine::Animation* anim = animation()) anim->Stop(pre.animationState->name());
}

bool AnimationRobot::IsFreeze(ForceType flag) const {
  const AnimationPro& up = Entry(stateUp);
  if (!up.exists() || !IsPlaying(stateUp)) return false;
  // forceTypes is a bit mask, and its bits count only while the upper clip is really playing; once
  // it ends, nothing is frozen.
  return (up.forceTypes & static_cast<uint8_t>(flag)) != 0;
}

void AnimationRobot::Reflect(engine::TypeInfo<AnimationRobot>& t) {
  t.Base<AnimationBase>().Field("WalkSpeed", &AnimationRobot::WalkSpeed, "playback speed of the run clip");
}
