#pragma once
// A rocket, grenade or missile: faces its flight, and on its first contact (or when it is
// shot down) arms its blast child "BombPoint" with a sphere that deals the damage.
#include <memory>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "soldier/core/PropertyBase.h"

class Bomb : public engine::Component {
 public:
  enum class ExploreAudioType { small = 0, med = 1, large = 2 };

  // A bomb that never touches anything ends after this long, so a missed rocket does not fly for ever.
  static constexpr float kMaxFlightSeconds = 10.0f;
  static constexpr float kTriggerBlastRadiusDefault = 3.0f;
  // Blast radius after a solid contact and after being shot down.
  static constexpr float kCollisionBlastRadius = 3.76f;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // Armed once: later contacts and later frames of a dead bomb leave the blast as it is.
  bool armed() const { return armed_; }

  static const char* AudioTypeName(ExploreAudioType type);
  static void Reflect(engine::TypeInfo<Bomb>& t);

  engine::Ref<engine::Transform> m_BombPoint;
  bool OrientVelocity = true;
  std::shared_ptr<engine::Prefab> effectPrefab;
  float hurtHp = 10.0f;
  int Hp = 100;
  float BombRadius = kTriggerBlastRadiusDefault;
  engine::Ref<PropertyBase> propertyBase;
  ExploreAudioType audioType = ExploreAudioType::small;
  // The body that fired it, when one is set: touching that body, or another bomb it fired,
  // sets nothing off, so a shot that leaves from inside a big body gets out of it.
  engine::Ref<engine::GameObject> shooter;

 private:
  bool FromShooter(const engine::GameObject& other) const;
  void ArmOnContact(float radius);
  void ArmOnDeath();
  // Adds and sets up the blast sphere and switches the blast on; false when no sphere could be added.
  bool ArmBlast(float radius);
  void SpawnEffect();
  void PlayExplosion();

  bool armed_ = false;
  float flightTime_ = 0.0f;
};
