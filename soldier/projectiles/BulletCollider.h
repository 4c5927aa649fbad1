#pragma once
// A pooled bullet: hurts what it touches and goes back to the shot factory's pool when it
// has hit a living body, passed through one, or strayed too far from the player.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class BulletCollider : public engine::Component {
 public:
  // Farther than this from the player, a bullet is taken back.
  static constexpr float kRecycleDistance = 25.0f;
  // A solid contact faster than this plays the bounce sound.
  static constexpr float kBounceSoundSpeed = 2.0f;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  static void Reflect(engine::TypeInfo<BulletCollider>& t);

  float hurtHP = 10.0f;

 private:
  void Contact(engine::Collider& other, bool bleed);
  // A shot of the soldier's own gun meeting the soldier himself.
  bool IsOwnShotOnShooter(const engine::GameObject& other) const;
  void Recycle();
};
