#pragma once
// The brain of an enemy soldier. It runs the soldier's table script through the event
// queues and turns each event's upper and lower action into requests on the soldier
// controller that also carries the player; while a firing event runs it aims at the
// player and fires once he is in reach and in sight. At death it reports one kill and
// switches the soldier off 2 s later.
#include <glm/glm.hpp>

#include "enemies/ai/AIScript.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/controller/PlayerContral.h"
#include "soldier/core/PropertyBase.h"

class AIEnemy : public AIScript {
 public:
  static constexpr float kDeadTime = 2.0f;
  // Where a dead soldier's proxy is parked, out of every player's reach.
  static constexpr glm::vec3 kParkedProxy{10000.0f, 0.0f, 0.0f};

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void SetState(EnemyState m_state) override;
  void PlayAction(glm::vec3 direction) override;
  void PlayAction() override;
  ContralBase::STATE_CONTRAL PlayAction(const ObjectEvent& objectEvent) override;

  // Turns the fire orientation toward the player and bends the aim, or holds fire.
  void AimdAtPlayer();
  // A sight ray of 10 units toward the target against "Player" and "Ground": anything hit
  // counts as found, ground in between too.
  bool IsFindPalyer() const;
  // A distance reflex once a second: roll away when kneeling near, jump when running close.
  void SetConditin();
  void UpdateState() {}

  static void Reflect(engine::TypeInfo<AIEnemy>& t);

  engine::Ref<PropertyBase> property;
  engine::Ref<PlayerContral> m_contral;
  float time = 0.0f;
  bool started = false;
  bool isFlying = false;  // no dormancy proxy
  float DeadTime = kDeadTime;

 private:
  engine::Routine StartUp();
  // Hides every gun model and the shield, then takes the gun of `weapon`.
  void EquipWeapon();
  void Dying(float deltaTime);
  // The replay's requests, shared with the side-less PlayAction.
  void Replay(const ObjectEvent& event);
  bool killReported_ = false;  // this life's kill has been reported
};
