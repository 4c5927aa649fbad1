#include "enemies/Register.h"

#include "enemies/ai/AIAppear.h"
#include "enemies/ai/AIConfig.h"
#include "enemies/ai/AIEnemy.h"
#include "enemies/ai/AIEvent.h"
#include "enemies/ai/AIInitial.h"
#include "enemies/ai/AIScript.h"
#include "enemies/ai/AISystem.h"
#include "enemies/ai/EnemySystem.h"
#include "enemies/boss/AnimationBossRobot.h"
#include "enemies/boss/BossAnimationAction.h"
#include "enemies/boss/BossData.h"
#include "enemies/boss/BossDust.h"
#include "enemies/boss/BossRobotContral.h"
#include "enemies/boss/EffectLaser.h"
#include "enemies/boss/EnemyBossUnitHandle.h"
#include "enemies/boss/RobotBossProperty.h"
#include "enemies/boss/ScriptUnitHandle.h"
#include "enemies/boss/projectiles/AIMissle.h"
#include "enemies/boss/projectiles/BossMissileCollect.h"
#include "enemies/boss/projectiles/TracePlayer.h"
#include "enemies/boss/projectiles/TraceScript.h"
#include "engine/scene/Registry.h"

namespace {

void RegisterAIEnums(engine::Registry& registry) {
  using Up = AIScript::AIActionUp;
  registry.Enum<Up>(
      {{"Fire", Up::Fire}, {"Throw", Up::Throw}, {"IDLE", Up::IDLE}, {"KNIFE", Up::KNIFE}, {"None", Up::None}});
  using Down = AIScript::AIActionDown;
  registry.Enum<Down>({{"RUN", Down::RUN},
                       {"WALK", Down::WALK},
                       {"IDLE", Down::IDLE},
                       {"KNELL", Down::KNELL},
                       {"JUMP", Down::JUMP},
                       {"SAT", Down::SAT},
                       {"SATJUMP", Down::SATJUMP},
                       {"DODGE", Down::DODGE},
                       {"KICK", Down::KICK},
                       {"EXPLORE", Down::EXPLORE},
                       {"None", Down::None}});
  using Queue = AIScript::QueueIdex;
  registry.Enum<Queue>({{"ObjectEven", Queue::ObjectEven}, {"AIAction", Queue::AIAction}, {"Count", Queue::Count}});
  using EnemyState = AIScript::EnemyState;
  registry.Enum<EnemyState>({{"IDLE", EnemyState::IDLE}, {"FIGHT", EnemyState::FIGHT}});
  using Weapon = AIScript::AIEnemyWeapon;
  registry.Enum<Weapon>({{"WEAPON1", Weapon::WEAPON1}, {"WEAPON2", Weapon::WEAPON2}, {"WEAPON3", Weapon::WEAPON3}});
  using EventType = ObjectEvent::EventType;
  registry.Enum<EventType>({{"TIME", EventType::TIME}, {"POSTION", EventType::POSTION}});
  using Condition = AICondition::CondtionType;
  registry.Enum<Condition>({{"DISTANCE", Condition::DISTANCE}, {"TIME", Condition::TIME}});
}

void RegisterBossEnums(engine::Registry& registry) {
  using Orient = EnemyBossUnitHandle::Orient;
  registry.Enum<Orient>({{"Left", Orient::Left}, {"Right", Orient::Right}});
  using Position = EnemyBossUnitHandle::BossPosition;
  registry.Enum<Position>({{"Left", Position::Left}, {"Middle", Position::Middle}, {"Right", Position::Right}});
  using Ball = TracePlayer::LaserBallType;
  registry.Enum<Ball>({{"Large", Ball::Large},
                       {"Small", Ball::Small},
                       {"MissileBig", Ball::MissileBig},
                       {"MissileSmall", Ball::MissileSmall}});
  using Flight = AIMissle::MissleState;
  registry.Enum<Flight>(
      {{"UP", Flight::UP}, {"MIDDLE", Flight::MIDDLE}, {"TRACE", Flight::TRACE}, {"DOWN", Flight::DOWN}});
}

}  // namespace

void RegisterEnemiesTypes(engine::Registry& registry) {
  RegisterAIEnums(registry);
  RegisterBossEnums(registry);
  registry.Register<AIScript>("AIScript");
  registry.Register<AIEnemy>("AIEnemy");
  registry.Register<AISystem>("AISystem");
  registry.Register<AIInitial>("AIInitial");
  registry.Register<EnemySystem>("EnemySystem");
  registry.Register<AIAppear>("AIAppear");
  registry.Register<AIEvent>("AIEvent");
  registry.Register<AIConfig>("AIConfig");
  registry.Register<BossData>("BossData");
  registry.Register<AnimationBossRobot>("AnimationBossRobot");
  registry.Register<RobotBossProperty>("RobotBossProperty");
  registry.Register<ScriptUnitHandle>("ScriptUnitHandle");
  registry.Register<EnemyBossUnitHandle>("EnemyBossUnitHandle");
  registry.Register<BossAnimationAction>("BossAnimationAction");
  registry.Register<BossRobotContral>("BossRobotContral");
  registry.Register<EffectLaser>("EffectLaser");
  registry.Register<BossDustFoot>("BossDustFoot");
  registry.Register<BossDustBody>("BossDustBody");
  registry.Register<BossMissileCollect>("BossMissileCollect");
  registry.Register<AIMissle>("AIMissle");
  registry.Register<TracePlayer>("TracePlayer");
  registry.Register<TraceScript>("TraceScript");
}
