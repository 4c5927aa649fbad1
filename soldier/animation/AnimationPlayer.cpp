/*
 * Plays a soldier's clips for the two body tracks and decides which state changes are allowed.
 * Awake builds the clip table from kWakeTable and attaches clip events; SetGunAinmation later
 * swaps the weapon-dependent entries for one of three sets. A controller's write reaches
 * SetAnimationStateUp or SetAnimationStateDown, which refuses it or calls a play method, and those
 * reach the engine through small helpers that do nothing for a missing entry. Update then drives
 * the aim and fire weights from lean and leanFire and makes the follow-up changes no one writes,
 * such as rising to falling.
 */
#include "soldier/animation/AnimationPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

using State = AnimationBase::AnimationState;
using Layer = AnimationBase::AnimationLayer;
using engine::WrapMode;

namespace {

constexpr WrapMode kOnce = WrapMode::Once;
constexpr WrapMode kLoop = WrapMode::Loop;
// Sums of the ForceType bits: 15 is 1 + 2 + 4 + 8, the 9 below is UP 1 + FIRE 8, and 8 is FIRE
// alone.
constexpr uint8_t kAll = 15;        // UP, DOWN, MOVE and FIRE: deaths, hurt, kick
constexpr uint8_t kUpAndFire = 9;   // reloads
constexpr uint8_t kFireOnly = 8;    // fire and roll clips
constexpr float kCrossFade = 0.3f;  // seconds

// One entry of the table built on waking.
struct WakeRow {
  State state;
  const char* clip;
  int layer;
  WrapMode wrap;
  uint8_t flags;
  bool upper;
  AnimationPlayer::StateRef AnimationPlayer::*field;
};

using P = AnimationPlayer;
// JUMPMIDDOWN, WALK and READY have no row, so their entries start empty and the play helpers skip
// them. Rows that also appear in kSetTable hold until a weapon is chosen; FIRE, for example,
// blocks nothing here but carries the FIRE flag in each weapon set.
const std::array<WakeRow, 33> kWakeTable{{
    {State::NOANIMATION, "", 0, kLoop, 0, false, nullptr},
    {State::RUN_FORWARD, "Run_Forward", 0, kLoop, 0, false, &P::runForward},
    {State::RUN_BACKWARD, "Run_Backward", 0, kLoop, 0, false, &P::runBackward},
    {State::RUN_UP, "Run_Up01", 1, kLoop, 0, true, &P::runUp},
    {State::FIRE, "Fire01", 4, kOnce, 0, true, &P::fire},
    {State::IDLE_UP, "Idle01_Up", 1, kLoop, 0, true, &P::idleUp},
    {State::IDLE_DOWN, "Idle_Down", 0, kLoop, 0, false, &P::idleDown},
    {State::IDLE_FIRE_DOWN, "Fire01_IdleDown", 0, kOnce, 0, false, &P::idleFireDown},
    {State::DOWNKNEE, "Squat_Down", 0, kLoop, 0, false, &P::kneeDown},
    {State::JUMPUP, "Jump01_1", 0, kOnce, 0, false, &P::jumpUp},
    {State::JUMPMIDUP, "Jump01_2", 0, kOnce, 0, false, &P::jumpMidUp},
    {State::JUMPDOWN, "Jump01_4", 3, kOnce, 0, false, &P::jumpDown},
    {State::DEAD1, "Death01", 8, kOnce, kAll, false, &P::dead1},
    {State::DEAD2, "Death01_2", 8, kOnce, kAll, false, &P::dead2},
    {State::DEAD3, "Death01_3", 8, kOnce, kAll, false, &P::dead3},
    {State::DEAD4, "Death01_4", 8, kOnce, kAll, false, &P::dead4},
    {State::DITHERING, "Dithering01", 7, kOnce, kAll, false, &P::dithering},
    {State::RELOAD1, "Reload01", 6, kOnce, kUpAndFire, true, &P::reload},
    {State::RELOAD2, "Reload01_2", 6, kOnce, kUpAndFire, true, &P::reload2},
    {State::SAT, "Idle04", 7, kLoop, 0, false, nullptr},
    {State::SATJUMP, "Idle04_jump", 7, kOnce, 0, false, nullptr},
    {State::SATJUMPMID, "Feiji_jump02", 7, kOnce, 0, false, nullptr},
    {State::SATJUMPDOWN, "Feiji_jump03", 7, kOnce, 0, false, nullptr},
    {State::JUMPDODGE, "Jump03_5", 7, kOnce, kFireOnly, false, &P::jumpDodge},
    {State::DODGE, "Roll01", 7, kOnce, kFireOnly, false, &P::dodgeUp},
    {State::DODGEDOWN, "Roll01_2", 7, kOnce, kFireOnly, false, &P::dodgeDown},
    {State::RECEDE, "Recede01", 7, kOnce, kAll, false, &P::recede},
    {State::HURT_IDLE, "Hurt", 7, kOnce, kAll, false, nullptr},
    {State::HURT_IDLE2, "Hurt01", 7, kOnce, kAll, false, nullptr},
    {State::KICK, "Attack_Foot01", 7, kOnce, kAll, false, &P::kick},
    {State::KNIFE1, "Fire04_1", 7, kOnce, 0, false, nullptr},
    {State::KNIFE2, "Fire04_2", 7, kOnce, 0, false, nullptr},
    {State::KNIFE3, "Fire04_3", 7, kOnce, 0, false, nullptr},
}};

// One entry of a weapon's clip set, in the "01", "03" and "04" variants. An empty name
// leaves the entry as it is for that set.
struct SetRow {
  State state;
  std::array<const char*, 3> clips;
  std::array<int, 3> layers;
  WrapMode wrap;
  uint8_t flags;
  bool upper;
  bool stopOld;
  AnimationPlayer::StateRef AnimationPlayer::*field;
};

// The values index the columns of kSetTable as well as kBlendSets and kKickClips, so the order of
// all of them must agree.
enum SetIndex { kSet01 = 0, kSet03 = 1, kSet04 = 2 };

const std::array<SetRow, 13> kSetTable{{
    {State::RUN_UP, {"Run_Up01", "Run_Up03", "Run_Up04"}, {1, 1, 1}, kLoop, 0, true, true, &P::runUp},
    {State::IDLE_FIRE_DOWN,
     {"Fire01_IdleDown", "Fire03_IdleDown", "Fire04_IdleDown"},
     {0, 0, 0},
     kOnce,
     0,
     false,
     false,
     &P::idleFireDown},
    {State::FIRE, {"Fire01", "Fire03", "Fire04"}, {4, 5, 4}, kOnce, kFireOnly, true, true, &P::fire},
    {State::IDLE_UP, {"Idle01_Up", "Idle03_Up", "Idle04_Up"}, {1, 3, 1}, kLoop, 0, true, true, &P::idleUp},
    {State::JUMPUP, {"Jump01_1", "Jump03_1", "Jump04_1"}, {2, 2, 2}, kOnce, 0, false, true, &P::jumpUp},
    {State::JUMPMIDUP, {"Jump01_2", "Jump03_2", "Jump04_2"}, {0, 0, 0}, kOnce, 0, false, true, &P::jumpMidUp},
    {State::JUMPMIDDOWN, {"", "Jump03_3", ""}, {0, 0, 0}, kOnce, 0, false, false, &P::jumpMidDown},
    {State::JUMPDOWN, {"Jump01_3", "Jump03_4", "Jump04_3"}, {0, 7, 0}, kOnce, 0, false, true, &P::jumpDown},
    {State::DEAD1, {"Death01", "Death03", "Death04"}, {7, 7, 7}, kOnce, kAll, false, true, &P::dead1},
    {State::DEAD2, {"Death01_2", "Death03_2", "Death04_2"}, {7, 7, 7}, kOnce, kAll, false, true, &P::dead2},
    {State::DEAD3, {"Death01_3", "Death03_3", "Death04_3"}, {8, 8, 8}, kOnce, kAll, false, false, &P::dead3},
    {State::RELOAD1, {"Reload01", "Reload03", "Reload04"}, {6, 6, 6}, kOnce, kUpAndFire, true, true, &P::reload},
    {State::RELOAD2, {"Reload01_2", "Reload03_2", "Reload04_2"}, {6, 6, 6}, kOnce, kUpAndFire, true, true, &P::reload2},
}};

// The four blend clips of each set: fire up and down, aim up and down.
struct BlendSet {
  const char* fireUpClip;
  const char* fireDownClip;
  int fireLayer;
  const char* aimUpClip;
  const char* aimDownClip;
  int aimLayer;
};
const std::array<BlendSet, 3> kBlendSets{{
    {"Fire01_Up", "Fire01_Down", 5, "Fire01_Up1", "Fire01_Down1", 2},
    {"Fire03_Up", "Fire03_Down", 6, "Fire03_Up1", "Fire03_Down1", 4},
    {"Fire04_Up", "Fire04_Down", 5, "Fire04_Up1", "Fire04_Down1", 2},
}};
const std::array<const char*, 3> kKickClips{"Attack_Foot03", "Attack_Foot03", "Attack_Foot04"};

}  // namespace

// ---- waking ----

void AnimationPlayer::Awake() {
  // Clip events are attached for the first object of a given name; later ones with that name skip
  // the step.
  const bool attachEvents = !NameMap.contains(gameObject().name());
  if (attachEvents) NameMap.emplace(gameObject().name(), 0);
  // Must be found before the table is built, since upper-body clips take it as their mixing bone.
  // If it is missing, the clips are still set up but not limited to the upper body.
  mixTransform = engine::Ref<engine::Transform>(transform().Find("Bip01/Bip01 Spine"));
  if (!mixTransform) engine::Log::Error(gameObject().name() + " has no bone \"Bip01/Bip01 Spine\"");
  BuildClipTable();
  // Runs after the table is built because the knife events are placed on clips taken from its
  // entries.
  if (attachEvents) AttachClipEvents();
}

// Stores each clip twice, in its table entry and, if the row names one, in a member. Both refer to
// the same state, so a speed set through the member also applies when the entry is played.
void AnimationPlayer::BuildClipTable() {
  engine::Transform* mix = mixTransform.get();
  for (const WakeRow& row : kWakeTable) {
    std::string clip = row.clip;
    int layer = row.layer;
    // A run player uses its own forward clip on layer 2, above the layer 1 of the upper-body run
    // and idle of this table.
    if (row.state == State::RUN_FORWARD && IsRunPlayer) {
      clip = "Run03";
      layer = 2;
    }
    AnimationPro pro = row.upper ? getAnimationPro(clip, static_cast<Layer>(layer), row.wrap, row.flags, mix, false)
                                 : getAnimationPro(clip, static_cast<Layer>(layer), row.wrap, row.flags);
    if (row.field) this->*row.field = pro.animationState;
    Entry(row.state) = pro;
  }
  // Speeds belong to the clip state, so they are applied once the states are known; a rate set
  // before waking takes effect here. The backward run keeps a fixed 0.7.
  if (runForward) runForward->SetSpeed(_moveSpeedRate);
  if (runBackward) runBackward->SetSpeed(0.7f);
  if (reload) reload->SetSpeed(_reloadSpeed);
  if (reload2) reload2->SetSpeed(_reloadSpeed);

  const BlendSet& blend = kBlendSets[kSet01];
  // Passing true makes these clips start disabled at weight 0. Fire enables them and Update sets
  // their weights.
  auto blendClip = [&](const char* name, int layer, WrapMode wrap) {
    engine::AnimationState* s = getAnimation(name, layer, wrap, mix, true);
    if (s) s->SetBlendMode(engine::AnimationBlendMode::Blend);
    return StateRef(s);
  };
  fireUp = blendClip(blend.fireUpClip, blend.fireLayer, kOnce);
  fireDown = blendClip(blend.fireDownClip, blend.fireLayer, kOnce);
  aimUp = blendClip(blend.aimUpClip, blend.aimLayer, kLoop);
  aimDown = blendClip(blend.aimDownClip, blend.aimLayer, kLoop);
}

void AnimationPlayer::AttachClipEvents() {
  engine::Animation* anim = animation();
  if (!anim) return;
  // Asks the clip player directly and not through getAnimation, so a missing clip gives null and
  // is skipped instead of putting the event on "Take 001".
  auto clipOf = [&](const char* name) -> engine::AnimationClip* {
    engine::AnimationState* s = anim->GetState(name);
    return s && s->clip() ? s->clip().get() : nullptr;
  };
  // Every take-off clip hands over at the length of the first gun's take-off.
  if (engine::AnimationClip* first = clipOf("Jump01_1")) {
    // If "Jump01_1" lasts 0.5 seconds, all three take-off clips get "BeginJumpUp" at 0.45 and
    // "JumpMidUpAction" at 0.5, whatever their own length. Without that first clip none of them
    // gets the events.
    const float length = first->length();
    for (const char* name : {"Jump01_1", "Jump03_1", "Jump04_1"}) {
      if (engine::AnimationClip* c = clipOf(name)) {
        AttachEventOnce(*c, "BeginJumpUp", length - 0.05f);
        AttachEventOnce(*c, "JumpMidUpAction", length);
      }
    }
  }
  for (const char* name : {"Jump03_5", "Roll01", "Roll03", "Roll04"}) {
    if (engine::AnimationClip* c = clipOf(name)) {
      AttachEventOnce(*c, "BeginDodgeMove", 0.0f);
      // The stop comes at a fixed 0.4 seconds for each roll clip, independent of its length.
      AttachEventOnce(*c, "DodgeStop", 0.4f);
    }
  }
  if (Entry(State::KNIFE3).exists()) {
    for (State knife : {State::KNIFE3, State::KNIFE1, State::KNIFE2}) {
      const AnimationPro& e = Entry(knife);
      if (e.exists() && e.animationState->clip()) AttachEventOnce(*e.animationState->clip(), "KnifeAction", 0.3f);
    }
  }
}

// Starts the lower track's clip again when the component is enabled with a state already set. It
// plays the entry directly, because SetAnimationStateDown would see an unchanged value and do
// nothing.
void AnimationPlayer::OnEnable() {
  if (stateDown != State::NOANIMATION && Entry(stateDown).exists()) PlayEntry(stateDown);
}

// ---- properties and the weapon switch ----

void AnimationPlayer::SetReloadSpeed(float speed) {
  _reloadSpeed = speed;
  if (reload) reload->SetSpeed(speed);
}

// The rate is kept even while there is no forward clip, and BuildClipTable applies it later.
void AnimationPlayer::SetMoveSpeedRate(float rate) {
  _moveSpeedRate = rate;
  if (runForward) runForward->SetSpeed(rate);
}

// InversWeapon exchanges the sets of the first two guns: GUN1 normally takes set 01 and then takes
// set 03. GUN3 has set 04 either way. A value outside the three leaves the clips alone and just
// returns the upper body to idle.
void AnimationPlayer::SetGunAinmation(GunSystem::PLAYERGUN gun) {
  int set = -1;
  switch (gun) {
    case GunSystem::PLAYERGUN::GUN1:
      set = InversWeapon ? kSet03 : kSet01;
      break;
    case GunSystem::PLAYERGUN::GUN2:
      set = InversWeapon ? kSet01 : kSet03;
      break;
    case GunSystem::PLAYERGUN::GUN3:
      set = kSet04;
      break;
  }
  if (set >= 0) {
    engine::Transform* mix = mixTransform.get();
    for (const SetRow& row : kSetTable) {
      const char* clip = row.clips[static_cast<size_t>(set)];
      if (*clip == '\0') continue;
      // The old clip has to be stopped before the entry is overwritten, because StopEntry finds it
      // by the name stored there. The upper run is exempt when changing to set 03.
      const bool stop = row.stopOld && !(row.state == State::RUN_UP && set == kSet03);
      if (stop) StopEntry(row.state);
      const auto layer = static_cast<Layer>(row.layers[static_cast<size_t>(set)]);
      AnimationPro pro = row.upper ? getAnimationPro(clip, layer, row.wrap, row.flags, mix, false)
                                   : getAnimationPro(clip, layer, row.wrap, row.flags);
      this->*row.field = pro.animationState;
      Entry(row.state) = pro;
    }
    if (set == kSet03 && idleUp) idleUp->SetEnabled(true);
    // The reload clips have just been replaced by other states, which do not know the stored speed
    // yet.
    if (reload) reload->SetSpeed(_reloadSpeed);
    if (reload2) reload2->SetSpeed(_reloadSpeed);

    const BlendSet& blend = kBlendSets[static_cast<size_t>(set)];
    auto blendClip = [&](const char* name, int layer, WrapMode wrap) {
      engine::AnimationState* s = getAnimation(name, layer, wrap, mix, true);
      if (s) s->SetBlendMode(engine::AnimationBlendMode::Blend);
      return StateRef(s);
    };
    fireUp = blendClip(blend.fireUpClip, blend.fireLayer, kOnce);
    fireDown = blendClip(blend.fireDownClip, blend.fireLayer, kOnce);
    aimUp = blendClip(blend.aimUpClip, blend.aimLayer, kLoop);
    aimDown = blendClip(blend.aimDownClip, blend.aimLayer, kLoop);

    Entry(State::KICK) = getAnimationPro(kKickClips[static_cast<size_t>(set)], Layer::Layer7, kOnce, kAll);
    kick = Entry(State::KICK).animationState;
  }
  // Stops a fire clip still running and fades to the idle clip just installed, so the upper body
  // shows the new weapon's pose.
  Idle_Up();
}

void AnimationPlayer::StopAnimation(AnimationState state) { StopEntry(state); }

// ---- clip helpers ----

bool AnimationPlayer::Playing(const StateRef& state) const {
  engine::Animation* anim = animation();
  return state && anim && anim->IsPlaying(state->name());
}

bool AnimationPlayer::Playing(AnimationState state) const {
  const AnimationPro& e = Entry(state);
  engine::Animation* anim = animation();
  return e.exists() && anim && anim->IsPlaying(e.name);
}

void AnimationPlayer::PlayEntry(AnimationState state) {
  const AnimationPro& e = Entry(state);
  if (engine::Animation* anim = animation(); anim && e.exists()) anim->Play(e.name);
}

void AnimationPlayer::CrossFadeEntry(AnimationState state, float fadeLength) {
  const AnimationPro& e = Entry(state);
  if (engine::Animation* anim = animation(); anim && e.exists()) anim->CrossFade(e.name, fadeLength);
}

void AnimationPlayer::StopEntry(AnimationState state) {
  const AnimationPro& e = Entry(state);
  if (engine::Animation* anim = animation(); anim && e.exists()) anim->Stop(e.name);
}

void AnimationPlayer::StopAll() {
  if (engine::Animation* anim = animation()) anim->Stop();
}

// ---- plays ----

void AnimationPlayer::Idle_Up() {
  StopEntry(State::FIRE);
  CrossFadeEntry(State::IDLE_UP);
}

void AnimationPlayer::Run_Up() { CrossFadeEntry(State::RUN_UP); }

void AnimationPlayer::Idle_Down() { CrossFadeEntry(State::IDLE_DOWN); }

// Idle runs underneath the shot, and the four blend clips are switched on so that the aim angle
// can show. Their weights come from Update, which also replaces the idle weight set here.
void AnimationPlayer::Fire() {
  PlayEntry(State::IDLE_UP);
  PlayEntry(State::FIRE);
  for (const StateRef* blend : {&aimUp, &aimDown, &fireDown, &fireUp})
    if (*blend) (*blend)->SetEnabled(true);
  if (idleUp) idleUp->SetWeight(1.0f);
}

void AnimationPlayer::RunForward() { CrossFadeEntry(State::RUN_FORWARD); }

void AnimationPlayer::RunBackward() { CrossFadeEntry(State::RUN_BACKWARD); }

void AnimationPlayer::DownKnee() { CrossFadeEntry(State::DOWNKNEE); }

void AnimationPlayer::JumpUP() {
  engine::Log::Error("JumpUP");
  PlayEntry(State::JUMPUP);
}

// The rising clip is on layer 0, so an upper run or idle on a higher layer would hide its torso
// movement; those are stopped. While the upper track is firing, the idle clip is started again
// instead, as the base under the shot.
void AnimationPlayer::JumpMidUp() {
  for (State s :
       {State::JUMPMIDUP, State::IDLE_DOWN, State::DOWNKNEE, State::RUN_BACKWARD, State::RUN_FORWARD, State::RUN_UP})
    StopEntry(s);
  if (stateUp == State::FIRE)
    PlayEntry(State::IDLE_UP);
  else
    StopEntry(State::IDLE_UP);
  CrossFadeEntry(State::JUMPMIDUP, 0.2f);
}

// Uses the member and not the table entry. The wake table does not set it; choosing set 03 does,
// and while it is empty nothing is played.
void AnimationPlayer::JumpMidDown() {
  engine::Animation* anim = animation();
  if (jumpMidDown && anim) anim->CrossFade(jumpMidDown->name(), kCrossFade);
}

void AnimationPlayer::JumpDown() {
  // When not firing, the upper clips and blends are taken away so that the landing clip can drive
  // the torso too. A shot in progress keeps them.
  if (stateUp != State::FIRE) {
    StopEntry(State::IDLE_UP);
    StopEntry(State::FIRE);
    for (const StateRef* blend : {&aimUp, &aimDown, &fireDown, &fireUp})
      if (*blend) (*blend)->SetEnabled(false);
  }
  engine::Log::Info("JumpDown");
  PlayEntry(State::JUMPDOWN);
}

void AnimationPlayer::Reload() { CrossFadeEntry(State::RELOAD1); }

void AnimationPlayer::Reload2() { CrossFadeEntry(State::RELOAD2); }

// Other clips are stopped outright before the fade, so no run, fire or aim clip keeps moving part
// of the body.
void AnimationPlayer::Dead1() {
  StopAll();
  CrossFadeEntry(State::DEAD1);
}

void AnimationPlayer::Dead2() {
  StopAll();
  CrossFadeEntry(State::DEAD2);
}

void AnimationPlayer::Dead3() {
  StopAll();
  CrossFadeEntry(State::DEAD3);
}

void AnimationPlayer::PlayDead4() {
  engine::Log::Info("Dead4");
  StopAll();
  if (Entry(State::DEAD4).exists()) {
    engine::Log::Info(Entry(State::DEAD4).name);
    CrossFadeEntry(State::DEAD4);
  }
}

void AnimationPlayer::Dead4() {
  StopAll();
  CrossFadeEntry(State::DEAD4);
}

void AnimationPlayer::Dithering1() {
  if (!Entry(State::DITHERING).exists()) return;
  engine::Log::Info(Entry(State::DITHERING).name);
  PlayEntry(State::DITHERING);
}

void AnimationPlayer::JumpDodge() { CrossFadeEntry(State::JUMPDODGE, 0.1f); }

void AnimationPlayer::DodgeUp() { CrossFadeEntry(State::DODGE); }

void AnimationPlayer::DodgeDown() { CrossFadeEntry(State::DODGEDOWN); }

void AnimationPlayer::CloseAnimation() { StopAll(); }

void AnimationPlayer::Recede() { PlayEntry(State::RECEDE); }

// Alternates between two clips by the clock: at 7.4 seconds the remainder is 1.4 and HURT_IDLE
// plays, at 8.3 it is 0.3 and HURT_IDLE2 plays. Both are stopped first, so a new hit does not
// leave the other one running.
void AnimationPlayer::Hurt_Idle() {
  StopEntry(State::HURT_IDLE);
  StopEntry(State::HURT_IDLE2);
  if (std::fmod(engine::Time::time(), 2.0f) > 1.0f)
    PlayEntry(State::HURT_IDLE);
  else
    PlayEntry(State::HURT_IDLE2);
}

void AnimationPlayer::Kick() { CrossFadeEntry(State::KICK); }

void AnimationPlayer::Knife1() {
  engine::Log::Info("Knife1");
  CrossFadeEntry(State::KNIFE1);
}

void AnimationPlayer::Knife2() { CrossFadeEntry(State::KNIFE2); }

void AnimationPlayer::Knife3() { CrossFadeEntry(State::KNIFE3); }

void AnimationPlayer::Sat() { PlayEntry(State::SAT); }

void AnimationPlayer::SatJump() {
  StopAll();
  PlayEntry(State::SATJUMP);
}

void AnimationPlayer::SatJumpMid() { CrossFadeEntry(State::SATJUMPMID); }

void AnimationPlayer::SatJumpDown() { CrossFadeEntry(State::SATJUMPDOWN); }

// Goes through the same rule as a track write and stores the state only when it is accepted, so a
// roll in progress still holds.
void AnimationPlayer::JumpDownAnimation() {
  if (SetAnimationStateDown(State::JUMPDOWN)) stateDown = State::JUMPDOWN;
}

// Reads the lower track's flags whether or not its clip is still playing, unlike IsFreeze, which
// looks at the upper track and needs a playing clip.
uint8_t AnimationPlayer::GetCurrentForceType() { return Entry(stateDown).forceTypes; }

// ---- freeze tests ----

bool AnimationPlayer::IsFreeze(ForceType flag) const {
  if (!Playing(stateUp)) return false;
  return (Entry(stateUp).forceTypes & static_cast<uint8_t>(flag)) != 0;
}

bool AnimationPlayer::IsNoUpAnimationFreeze() const { return !IsFreeze(ForceType::UP); }

bool AnimationPlayer::IsNoDownAnimationFreeze() const { return !IsFreeze(ForceType::DOWN); }

bool AnimationPlayer::IsNoFireFreeze() const { return !IsFreeze(ForceType::FIRE); }

bool AnimationPlayer::IsNoMoveFreeze() const { return !IsFreeze(ForceType::MOVE); }

// Stops the previous clip just when it lies on a strictly lower layer: RUN_FORWARD on 0 is stopped
// for KICK on 7, but clips on equal layers are left alone.
void AnimationPlayer::StopPreAnimation(AnimationState animationPreState, AnimationState animationCurrentState) {
  if (animationPreState == State::NOANIMATION) return;
  if (Entry(animationPreState).layer < Entry(animationCurrentState).layer) StopEntry(animationPreState);
}

void AnimationPlayer::SetJumpDownFalse() {
  engine::Log::Info("SetJumpDownFalse");
  isJumpDown = false;
}

// ---- track rules ----

bool AnimationPlayer::SetAnimationStateUp(AnimationState value) {
  const bool death = value == State::DEAD1 || value == State::DEAD2 || value == State::DEAD3;
  // Writing the current state again succeeds without restarting its clip. FIRE and DITHERING go on
  // to the tests below, so they can be repeated once their previous clip has ended.
  if (value == stateUp) {
    if (value != State::FIRE && value != State::DITHERING) return true;
  }
  // DEAD1 to DEAD3 skip both tests and cut into whatever is playing. A newly requested reload
  // skips the freeze test, so RELOAD2 can follow a running RELOAD1 although that blocks UP, but it
  // still waits for a fire clip to end.
  if (!death) {
    const bool reloading = value != stateUp && (value == State::RELOAD1 || value == State::RELOAD2);
    if (!reloading && !IsNoUpAnimationFreeze()) return false;
    if (Playing(State::FIRE)) return false;
  }
  switch (value) {
    case State::FIRE:
      // A standing soldier also gets the legs' fire clip, while stateDown remains IDLE_DOWN;
      // Update brings the plain idle back when that clip ends.
      if (stateDown == State::IDLE_DOWN && idleFireDown) {
        if (engine::Animation* anim = animation()) anim->CrossFade(idleFireDown->name(), 0.1f);
      }
      Fire();
      break;
    case State::DEAD1:
      // A death takes the whole body, so the lower track is set here as well. Writing it directly
      // avoids the lower track's own rule, where a playing roll would refuse it.
      stateDown = State::DEAD1;
      Dead1();
      engine::Log::Info("DEAD1");
      break;
    case State::DEAD2:
      stateDown = State::DEAD2;
      Dead2();
      break;
    case State::DEAD3:
      stateDown = State::DEAD3;
      Dead3();
      break;
    case State::DEAD4:
      stateDown = State::DEAD4;
      Dead4();
      break;
    case State::DITHERING:
      Dithering1();
      engine::Log::Info("DITHERING");
      break;
    case State::RELOAD1:
      Reload();
      break;
    case State::RELOAD2:
      Reload2();
      break;
    case State::KNIFE1:
      engine::Log::Info("KNIFE1");
      Knife1();
      break;
    case State::KNIFE2:
      engine::Log::Info("KNIFE2");
      Knife2();
      break;
    case State::KNIFE3:
      engine::Log::Info("KNIFE3");
      Knife3();
      break;
    case State::IDLE_UP:
      // The idle upper body follows the legs: the idle clip when standing or kneeling, the upper
      // run clip in other states. The track reads IDLE_UP in both cases. During a landing it is
      // refused, which keeps an upper clip from covering the landing movement.
      if (stateDown == State::IDLE_DOWN || stateDown == State::DOWNKNEE) {
        Idle_Up();
      } else if (stateDown == State::JUMPDOWN) {
        engine::Log::Info("IDLE_UP refused while landing");
        return false;
      } else {
        Run_Up();
      }
      break;
    default:
      break;
  }
  return true;
}

// Decides on a new lower state and starts its clip. An unchanged value is accepted without a
// restart, so a finished kick plays again only after another state came between. States without a
// case are accepted and play nothing.
bool AnimationPlayer::SetAnimationStateDown(AnimationState value) {
  if (value == stateDown) return true;
  // The roll holds the body until it ends; the landing roll does not.
  if (Playing(State::DODGE)) return false;
  switch (value) {
    case State::RUN_FORWARD:
      RunForward();
      // Leg changes must carry an idle upper body along, because stateUp stays IDLE_UP and no
      // upper write would follow. Firing or reloading keeps its own clip.
      if (stateUp == State::IDLE_UP) Run_Up();
      break;
    case State::RUN_BACKWARD:
      RunBackward();
      if (stateUp == State::IDLE_UP) Run_Up();
      break;
    case State::IDLE_DOWN:
      Idle_Down();
      if (stateUp == State::IDLE_UP) Idle_Up();
      break;
    case State::DOWNKNEE:
      DownKnee();
      if (stateUp == State::IDLE_UP) Idle_Up();
      break;
    case State::JUMPUP:
      JumpUP();
      break;
    case State::JUMPMIDUP:
      JumpMidUp();
      break;
    case State::JUMPMIDDOWN:
      JumpMidDown();
      break;
    case State::JUMPDOWN:
      JumpDown();
      // Stays set until SetJumpDownFalse clears it; leaving the landing state through this method
      // does not.
      isJumpDown = true;
      break;
    case State::JUMPDODGE:
      JumpDodge();
      break;
    case State::DODGE:
      DodgeUp();
      break;
    case State::DODGEDOWN:
      DodgeDown();
      break;
    case State::SAT:
      Sat();
      break;
    case State::SATJUMP:
      SatJump();
      break;
    case State::SATJUMPMID:
      SatJumpMid();
      break;
    case State::SATJUMPDOWN:
      SatJumpDown();
      break;
    case State::RECEDE:
      engine::Log::Info("Recede");
      Recede();
      break;
    case State::HURT_IDLE:
      engine::Log::Info("Hurt_Idle");
      Hurt_Idle();
      break;
    case State::KICK:
      Kick();
      break;
    default:
      break;
  }
  return true;
}

// ---- each frame ----

bool AnimationPlayer::BodyFalling() const {
  engine::Transform* parent = transform().parent();
  engine::Rigidbody* body = parent ? parent->GetComponent<engine::Rigidbody>() : nullptr;
  return body && body->velocity().y < 0.0f;
}

void AnimationPlayer::Update() {
  // One signed value feeds two clips with weights that never go negative: lean 0.6 gives aim up
  // 0.6 and aim down 0, lean -0.4 gives 0 and 0.4. leanFire does the same for the fire pair.
  if (fireUp) fireUp->SetWeight(std::max(0.0f, leanFire));
  if (aimUp) aimUp->SetWeight(std::max(0.0f, lean));
  if (fireDown) fireDown->SetWeight(std::max(0.0f, -leanFire));
  if (aimDown) aimDown->SetWeight(std::max(0.0f, -lean));

  // The idle weight is held at 4 during a shot and then falls by 2 per second, so half a second
  // after the shot it is 3.
  if (Playing(State::FIRE))
    IdleUpWeight = 4.0f;
  else
    IdleUpWeight -= 2.0f * engine::Time::deltaTime();
  if (idleUp) idleUp->SetWeight(IdleUpWeight);

  // Rising turns into falling here because it depends on the body's speed, not on a controller's
  // write. The state is set directly, without the lower track's rule. Upper run and idle clips are
  // stopped again each frame in case something restarted them.
  if (stateDown == State::JUMPMIDUP) {
    if (stateUp != State::FIRE && (Playing(idleUp) || Playing(runUp))) {
      StopEntry(State::IDLE_UP);
      StopEntry(State::RUN_UP);
    }
    if (BodyFalling()) {
      JumpMidDown();
      stateDown = State::JUMPMIDDOWN;
      engine::Log::Info("JUMPMIDUP");
    }
  } else if (stateDown == State::IDLE_DOWN) {
    // Restarts the standing clip when neither it nor the legs' fire clip is playing, for example
    // after the one-shot fire clip has run out.
    if (!Playing(idleDown) && !Playing(idleFireDown) && idleDown) {
      if (engine::Animation* anim = animation()) anim->Play(idleDown->name());
    }
  }

  // When the seated jump's clip has ended, the middle part follows. The rule only plays the clip
  // and answers, so the state has to be stored here.
  if (stateDown == State::SATJUMP && !Playing(State::SATJUMP) && SetAnimationStateDown(State::SATJUMPMID))
    stateDown = State::SATJUMPMID;
}

// "JumpMidUpAction" has to stay equal to the event name that AttachClipEvents puts at the end of
// the take-off clips.
void AnimationPlayer::Reflect(engine::TypeInfo<AnimationPlayer>& t) {
  t.Base<AnimationBase>()
      .Field("_reloadSpeed", &AnimationPlayer::_reloadSpeed, "playback speed of the reload clips")
      .Field("_moveSpeedRate", &AnimationPlayer::_moveSpeedRate, "playback speed of the forward run")
      .Field("InversWeapon", &AnimationPlayer::InversWeapon, "swaps the clip sets of the first two weapon slots")
      .Field("IsRunPlayer", &AnimationPlayer::IsRunPlayer, "runs forward with \"Run03\" on layer 2")
      .Field("IdleUpWeight", &AnimationPlayer::IdleUpWeight, "weight of the upper idle clip")
      .Message("JumpMidUpAction", &AnimationPlayer::JumpMidUpAction);
}
