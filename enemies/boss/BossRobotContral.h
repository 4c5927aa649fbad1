#pragma once
// Ties the robot boss's animated body together: its animation, its weapons and the boss's
// hit points, and the lower body set to idle. It has no behaviour of its own.
#include "enemies/boss/AnimationBossRobot.h"
#include "enemies/boss/BossAnimationAction.h"
#include "enemies/boss/RobotBossProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"

class BossRobotContral : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeInfo<BossRobotContral>& t);

  engine::Ref<AnimationBossRobot> animationBossRobot;
  engine::Ref<BossAnimationAction> bossAction;
  engine::Ref<RobotBossProperty> robotBossProperty;
  float AttackTime = 0.0f;  // unused
  float m_time = 4.0f;      // unused
  bool deadOnce = true;     // unused
};
