#pragma once
// The brain of a walking robot. It runs the robot's table script through the event queues
// and turns each event into requests on the robot controller; while a firing event runs
// it aims at the player. The EXPLORE action winds the robot up (READY) and, once the
// wind-up clip has run, blows it up with its weapon's last shot and no kill; a robot
// killed by the player explodes when its death countdown runs out and reports the kill.
#include <glm/glm.hpp>

#include "enemies/ai/AIScript.h"
#include "enemies/robots/RobotContral.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "soldier/core/PropertyBase.h"

class EffectSystem;

class AIRobot : public AIScript {
 public:
  // The self-destruct explosion, and whether the robot turns to the player every frame.
  enum class RobotType { MID = 0, SMALL = 1, MAN = 2 };

  static constexpr float kSightRange = 100.0f;

  void Start() override;
  void Update() override;

  void SetState(EnemyState m_state) override;
  void PlayAction(glm::vec3 direction) override;
  void PlayAction() override;
  ContralBase::STATE_CONTRAL PlayAction(const ObjectEvent& objectEvent) override;

  // Turns the fire orientation toward the player and bends the aim, or holds fire.
  void AimdAtPlayer();
  // A sight ray toward the target that must first meet the player's body.
  bool IsFindPalyer() const;
  // A distance reflex once a second: roll away when kneeling near, jump when running close.
  void SetConditin();
  void UpdateState() {}

  static void Reflect(engine::TypeInfo<AIRobot>& t);

  engine::Ref<PropertyBase> property;
  engine::Ref<RobotContral> m_contral;
  float time = 0.0f;
  RobotType type = RobotType::MID;
  bool isFlying = false;  // no dormancy proxy
  float DeadTime = 0.0f;  // seconds from death to the explosion; never reset
  float ReadyTime = 0.0f;
  float CurrentReadyTime = 0.0f;  // never reset

 private:
  using Explosion = engine::GameObject* (EffectSystem::*)(const glm::vec3&);
  // The robot goes up: the effect, then the robot and its proxy switched off.
  void Vanish(Explosion explosion, bool selfDestruct);
  void Replay(const ObjectEvent& event);
};
