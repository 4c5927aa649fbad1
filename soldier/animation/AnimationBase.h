#pragma once
// Drives a body model's clip animation as two tracks, the upper-body and the lower-body
// state. A controller writes a state to a track, the subclass decides whether the change
// is accepted now and what to play, and the controller reads the track back to learn the
// outcome. Also keeps the clip table, one entry per state, built by the subclass on waking.
#include <array>
#include <cstdint>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class AnimationBase : public engine::Component {
 public:
  // The value of each track and the index into the clip table.
  enum class AnimationState {
    NOANIMATION = 0,
    RUN_FORWARD = 1,
    RUN_BACKWARD = 2,
    RUN_UP = 3,
    IDLE_UP = 4,
    IDLE_DOWN = 5,
    IDLE_FIRE_DOWN = 6,
    JUMPUP = 7,
    JUMPDOWN = 8,
    JUMPMIDUP = 9,
    JUMPMIDDOWN = 10,
    JUMPDODGE = 11,
    FIRE = 12,
    DEAD1 = 13,
    DEAD2 = 14,
    DEAD3 = 15,
    DEAD4 = 16,
    DITHERING = 17,
    RELOAD1 = 18,
    RELOAD2 = 19,
    DOWNKNEE = 20,
    DODGE = 21,
    DODGEDOWN = 22,
    SAT = 23,
    SATJUMP = 24,
    SATJUMPMID = 25,
    SATJUMPDOWN = 26,
    RECEDE = 27,
    HURT_IDLE = 28,
    HURT_IDLE2 = 29,
    KICK = 30,
    WALK = 31,
    KNIFE1 = 32,
    KNIFE2 = 33,
    KNIFE3 = 34,
    READY = 35,
    COUNT = 36,
  };
  // The clip's layer; a higher layer overrides lower ones on the bones it drives.
  enum class AnimationLayer { Layer0 = 0, Layer1, Layer2, Layer3, Layer4, Layer5, Layer6, Layer7, Layer8 };
  // Bit flags of what a clip blocks while it plays.
  enum class ForceType : uint8_t { NONE = 0, UP = 1, DOWN = 2, MOVE = 4, FIRE = 8 };
  enum class PlayType { PLAY = 0, CROSSFADE = 1 };

  // One clip table entry.
  struct AnimationPro {
    std::string name;  // the clip state's name ("Take 001" when the model lacks the one asked for)
    engine::Ref<engine::AnimationState> animationState;
    AnimationLayer layer = AnimationLayer::Layer0;
    uint8_t forceTypes = 0;
    engine::WrapMode mode = engine::WrapMode::Default;
    PlayType playType = PlayType::PLAY;

    bool exists() const { return static_cast<bool>(animationState); }
  };

  static constexpr int kStateCount = static_cast<int>(AnimationState::COUNT);

  AnimationState StateUp() const { return stateUp; }
  // Stored only when the subclass accepts it; writing the current value is passed on too.
  void SetStateUp(AnimationState value);
  AnimationState StateDown() const { return stateDown; }
  void SetStateDown(AnimationState value);

  virtual void Run();
  virtual void Idle();
  virtual void Idle_Up() {}
  virtual void Run_Up() {}
  virtual void Idle_Down() {}
  virtual void Fire() {}
  virtual void RunForward() {}
  virtual void RunBackward() {}
  virtual void DownKnee() {}
  virtual void JumpUP() {}
  virtual void JumpMidUp() {}
  virtual void JumpMidDown() {}
  virtual void JumpDown() {}
  virtual void Reload() {}
  virtual void Dead1() {}
  virtual void Dead2() {}
  virtual void Dead3() {}
  virtual bool SetAnimationStateUp(AnimationState /*value*/) { return true; }
  virtual bool SetAnimationStateDown(AnimationState /*value*/) { return true; }
  virtual void JumpDownAnimation() {}
  virtual void Sat() {}
  virtual void SatJump() {}
  virtual void SatJumpMid() {}
  virtual void SatJumpDown() {}
  virtual uint8_t GetCurrentForceType() { return static_cast<uint8_t>(ForceType::NONE); }

  // The model's clip state of that name, else its "Take 001", with the layer and wrap mode
  // set; null (logged) when the model has neither.
  engine::AnimationState* getAnimation(const std::string& name, int layer, engine::WrapMode mode);
  // As above; a blend clip starts disabled at weight 0, and a mixing bone limits the clip
  // to that bone and the bones below it.
  engine::AnimationState* getAnimation(const std::string& name, int layer, engine::WrapMode mode,
                                       engine::Transform* mixing, bool isBlend);
  AnimationPro getAnimationPro(const std::string& name, AnimationLayer layer, engine::WrapMode mode,
                               uint8_t forceTypes);
  AnimationPro getAnimationPro(const std::string& name, AnimationLayer layer, engine::WrapMode mode, uint8_t forceTypes,
                               PlayType playType);
  AnimationPro getAnimationPro(const std::string& name, AnimationLayer layer, engine::WrapMode mode, uint8_t forceTypes,
                               engine::Transform* mixing, bool isBlend);

  // Clip events live on the shared clip: an event already there (attached by an earlier
  // model of the same clips) is not added a second time.
  static void AttachEventOnce(engine::AnimationClip& clip, const std::string& function, float time);

  AnimationPro& Entry(AnimationState state) { return m_animationStates[static_cast<size_t>(state)]; }
  const AnimationPro& Entry(AnimationState state) const { return m_animationStates[static_cast<size_t>(state)]; }
  // The clip player on this model object (null when the model has none).
  engine::Animation* animation() const;

  static void Reflect(engine::TypeInfo<AnimationBase>& t);

  AnimationState stateUp = AnimationState::NOANIMATION;
  AnimationState stateDown = AnimationState::NOANIMATION;
  float lean = 0.0f;      // aim blend: positive aims up, negative down
  float leanFire = 0.0f;  // the same for the fire clips
  std::array<AnimationPro, kStateCount> m_animationStates{};
  AnimationState currentAnimation = AnimationState::NOANIMATION;
};

constexpr uint8_t operator|(AnimationBase::ForceType a, AnimationBase::ForceType b) {
  return static_cast<uint8_t>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
