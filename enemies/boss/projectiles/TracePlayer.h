#pragma once
// A laser ball or a straight-flying missile of the robot boss: it charges for ShootTime
// seconds, waits as long again, then flies at the player's chest, homing when `traced`
// (through its TraceScript). A ball bursts on what it touches and hurts it; a missile
// leaves the explosion to its Bomb. The shot factory writes the numbers before its first
// frame.
#include <glm/glm.hpp>

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/script/WeaponUnitHandle.h"

class TracePlayer : public WeaponUnitHandle {
 public:
  enum class LaserBallType { Large = 0, Small = 1, MissileBig = 2, MissileSmall = 3 };

  // A shot that has touched nothing this long after leaving is gone.
  static constexpr float kMaxFlightSeconds = 10.0f;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // Appends the shot, `time` seconds after the step before it.
  void BeginShoot(float time);

  bool shot() const { return shot_; }

  static void Reflect(engine::TypeInfo<TracePlayer>& t);

  LaserBallType type = LaserBallType::Small;
  float MaxScale = 1.0f;      // charge reached at the end of the charge
  float CurrentScale = 0.0f;  // the charge; the shot's size follows it
  bool scaling = false;       // the charge runs
  float deltaScale = 0.0f;    // charge per second
  engine::Ref<engine::ParticleSystem> particleSystem;
  float Vmagnitude = 3.0f;   // flight speed
  float ShootTime = 2.0f;    // charge seconds
  float hurtHP = 10.0f;      // damage on hit, truncated toward zero
  float UpdateAngle = 1.0f;  // homing turns per second
  bool traced = false;
  engine::Ref<engine::Light> m_light;

 private:
  void Shoot();
  void Hit(engine::GameObject& other);
  // A ball the player has shot down bursts where it is.
  void Burst();
  void ShowCharge();
  void End();

  glm::vec3 m_fullScale{1.0f};
  bool shot_ = false;
  float m_flight = 0.0f;
  bool m_done = false;
};
