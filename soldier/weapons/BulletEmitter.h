#pragma once
// The muzzle of a gun: fire rate, magazine and its refill; it hands every shot to the shot
// factory by bullet kind, sounds the player's shots, and switches the flash and the gun's
// particle stream with its firing state.
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/streams/Pelwick_PaperFly.h"

class BulletEmitter : public engine::Component {
 public:
  enum class EmitterState { NOTHING = 0, ONCE = 1, LOOP = 2, RELOAD = 3, LAST = 4 };
  enum class OwnerType { PLAYER = 0, ENEMY = 1 };
  enum class BulletType { BULLET = 0, RPG = 1, RAY = 2 };

  // The refill waits this long after the magazine empties or a reload is asked for.
  static constexpr float kRefillDelay = 0.5f;
  static constexpr float kKnifeRange = 2.0f;

  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

  // One shot now when the fire period and the magazine allow it; true when a shot left.
  bool Fire();
  // Stops firing: the flash goes off, the state stays (a firing muzzle stays in LOOP).
  void UnFire();
  // A manual reload; a full magazine does nothing.
  void reload();
  // A melee stroke of range 2 at the player; always true.
  bool Knife(glm::vec3 Position, glm::vec3 Forward);
  // The state-change rule; it does not store the state.
  bool SetState(EmitterState state);
  EmitterState State() const { return m_state; }
  // Writing the property goes through the rule and stores what it accepts.
  void State(EmitterState value) {
    if (SetState(value)) m_state = value;
  }

  // The fire sound of a player's gun, chosen by the gun saved in run slot 1.
  static const char* FireAudioName(int slotOneGunId);

  static void Reflect(engine::TypeInfo<BulletEmitter>& t);

  float frequency = 3.0f;  // shots per second
  float frequencyRate = 1.0f;
  float circle = 0.33333f;  // current fire period, seconds
  float time = 0.0f;        // seconds since the last shot
  engine::Ref<engine::GameObject> Effect;
  engine::Ref<Pelwick_PaperFly> Danke;
  int currentAmmo = 100;
  int maxAmmo = 100;
  float reloadTime = 1.0f;
  float EmitDistance = 0.0f;
  float BulletSpeed = 7.0f;
  float BulletSpeedRate = 1.0f;
  float AttackBonus = 1.0f;
  int DamageUp = 20;
  int DamageDown = 10;
  float SpecialAttackRate = 0.0f;
  BulletType bulletType = BulletType::BULLET;
  OwnerType ownerType = OwnerType::ENEMY;
  std::string bulletLayerName;
  EmitterState m_state = EmitterState::NOTHING;
  float lateFrame = 0.0f;  // seconds left of the refill delay
  bool firstShoot = true;

 private:
  void FlashOff();
  void PlayFireSound();
  // A rate that is not above 0 cannot time shots; it is reported once and no shot leaves.
  bool RateUsable(float rate);
  bool reportedRate_ = false;
};
