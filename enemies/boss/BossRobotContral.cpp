/*
 * Collects the body's components once in Awake, so that Start can already use the animation to put
 * the lower body into idle.
 */
#include "enemies/boss/BossRobotContral.h"

void BossRobotContral::Awake() {
  animationBossRobot = GetComponent<AnimationBossRobot>();
  bossAction = GetComponent<BossAnimationAction>();
  robotBossProperty = GetComponent<RobotBossProperty>();
}

void BossRobotContral::Start() {
  using State = AnimationBase::AnimationState;
  // stateDown follows only when the call reports success; after a refusal it keeps its old value.
  if (animationBossRobot && animationBossRobot->SetAnimationStateDown(State::IDLE_DOWN))
    animationBossRobot->stateDown = State::IDLE_DOWN;
}

void BossRobotContral::Reflect(engine::TypeInfo<BossRobotContral>& t) {
  t.Field("AttackTime", &BossRobotContral::AttackTime, "unused")
      .Field("m_time", &BossRobotContral::m_time, "unused")
      .Field("deadOnce", &BossRobotContral::deadOnce, "unused");
}
