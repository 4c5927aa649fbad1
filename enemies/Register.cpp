/*
 * Tells the engine's registry about the enemy enumerations and component types, pairing each C++
 * type or enumerator with a text name. RegisterEnemiesTypes is the one entry point; it registers
 * the general AI components itself and calls a file-local helper for each other group. Where a
 * helper has both, the enumerations come before the components. Nothing is kept here between
 * calls, as all results go into the registry passed in. A new component needs its header included
 * here and a line in the helper of its group.
 */
#include "enemies/Register.h"

#include "enemies/ai/AIAppear.h"
#include "enemies/ai/AIConfig.h"
#include "enemies/ai/AIEnemy.h"
#include "enemies/ai/AIEvent.h"
#include "enemies/ai/AIInitial.h"
#include "enemies/ai/AIScript.h"
#include "enemies/ai/AISystem.h"
#include "enemies/ai/EnemySystem.h"
#include "enemies/aircraft/AIHelicopter.h"
#include "enemies/aircraft/AirCraftAction.h"
#include "enemies/aircraft/AnimationHelicopter.h"
#include "enemies/aircraft/ArrivePoint.h"
#include "enemies/aircraft/HelicopterContral.h"
#include "enemies/aircraft/NewHelicopterContral.h"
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
#include "enemies/encounters/MissileMiddleScript.h"
#include "enemies/encounters/MissilePlayLoop.h"
#include "enemies/encounters/MissionBossScript.h"
#include "enemies/robots/AIRobot.h"
#include "enemies/robots/AnimationRobot.h"
#include "enemies/robots/RobotContral.h"
#include "enemies/robots/RobotJumpCollider.h"
#include "enemies/robots/RobotProperty.h"
#include "enemies/robots/weapons/RobotWeaponAircraft.h"
#include "enemies/robots/weapons/RobotWeaponBase.h"
#include "enemies/robots/weapons/RobotWeaponExplore.h"
#include "enemies/robots/weapons/RobotWeaponLaser.h"
#include "enemies/robots/weapons/RobotWeaponMachine.h"
#include "enemies/robots/weapons/RobotWeaponRpg.h"
#include "enemies/robots/weapons/RobotWeaponTwin.h"
#include "enemies/support/AIPartner.h"
#include "enemies/support/AIRPG.h"
#include "enemies/support/PaotaContral.h"
#include "engine/scene/Registry.h"

namespace {

// RegisterEnemiesTypes calls this first, so these enumerations are in the registry before AIScript
// and the components that follow it.
void RegisterAIEnums(engine::Registry& registry) {
  using Up = AIScript::AIActionUp;
  // Each text repeats its enumerator letter for letter. Nothing in the language ties the two
  // together, so a renamed or added enumerator needs its pair changed here by hand.
  registry.Enum<Up>(
      {{"Fire", Up::Fire}, {"Throw", Up::Throw}, {"IDLE", Up::IDLE}, {"KNIFE", Up::KNIFE}, {"None", Up::None}});
  using Down = AIScript::AIActionDown;
  // IDLE and None stand in both action tables. The template argument tells them apart, so a pair
  // must use the alias of its own table: Up::IDLE and Down::IDLE are values of different types.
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
  // AIEnemy::EquipWeapon maps these to GUN1, GUN2 and GUN3 in the same order, and turns the shield
  // on for WEAPON3 alone.
  registry.Enum<Weapon>({{"WEAPON1", Weapon::WEAPON1}, {"WEAPON2", Weapon::WEAPON2}, {"WEAPON3", Weapon::WEAPON3}});
  using EventType = ObjectEvent::EventType;
  // POSTION is spelled the same in the enumerator and in the text. Changing only the text would
  // change the name under which the value is registered.
  registry.Enum<EventType>({{"TIME", EventType::TIME}, {"POSTION", EventType::POSTION}});
  using Condition = AICondition::CondtionType;
  // AIConfig sets these types from its text file: DISTANCE for a line such as "distance 4", TIME
  // for "time 2.5". The TIME of ObjectEvent::EventType is a separate value.
  registry.Enum<Condition>({{"DISTANCE", Condition::DISTANCE}, {"TIME", Condition::TIME}});
}

// Robots: body, brain and weapons.
void RegisterRobotTypes(engine::Registry& registry) {
  using RobotType = AIRobot::RobotType;
  // RobotType is nested in AIRobot, so it goes in ahead of that component, which is registered
  // below.
  registry.Enum<RobotType>({{"MID", RobotType::MID}, {"SMALL", RobotType::SMALL}, {"MAN", RobotType::MAN}});
  registry.Register<RobotContral>("RobotContral");
  registry.Register<RobotJumpCollider>("RobotJumpCollider");
  registry.Register<RobotProperty>("RobotProperty");
  registry.Register<AnimationRobot>("AnimationRobot");
  registry.Register<AIRobot>("AIRobot");
  // RobotWeaponBase is registered under its own name as well, ahead of the six other weapon types.
  registry.Register<RobotWeaponBase>("RobotWeaponBase");
  registry.Register<RobotWeaponAircraft>("RobotWeaponAircraft");
  registry.Register<RobotWeaponExplore>("RobotWeaponExplore");
  registry.Register<RobotWeaponLaser>("RobotWeaponLaser");
  registry.Register<RobotWeaponTwin>("RobotWeaponTwin");
  registry.Register<RobotWeaponMachine>("RobotWeaponMachine");
  registry.Register<RobotWeaponRpg>("RobotWeaponRpg");
}

// Stationary enemies and the partner.
void RegisterSupportTypes(engine::Registry& registry) {
  using PartnerQueue = AIPartner::QueueIdex;
  // AIPartner declares its own QueueIdex with the same three names as the one in AIScript. To C++
  // they are unrelated types, so the table in RegisterAIEnums does not cover this one.
  registry.Enum<PartnerQueue>(
      {{"ObjectEven", PartnerQueue::ObjectEven}, {"AIAction", PartnerQueue::AIAction}, {"Count", PartnerQueue::Count}});
  using PartnerState = AIPartner::PartnerState;
  // IDLE and FIGHT also stand in the table of AIScript::EnemyState; FOLLOW is found only in this
  // one.
  registry.Enum<PartnerState>(
      {{"IDLE", PartnerState::IDLE}, {"FIGHT", PartnerState::FIGHT}, {"FOLLOW", PartnerState::FOLLOW}});
  registry.Register<PaotaContral>("PaotaContral");
  registry.Register<AIRPG>("AIRPG");
  registry.Register<AIPartner>("AIPartner");
}

// Two controllers here each declare a STATE_CONTRAL of their own, so each needs its own table,
// under the aliases Mover and Intro. Both tables hold MOVE, ACC, DEC and STATIC; only the one of
// NewHelicopterContral adds LOAD.
void RegisterAircraftTypes(engine::Registry& registry) {
  using Mover = HelicopterContral::STATE_CONTRAL;
  registry.Enum<Mover>({{"MOVE", Mover::MOVE}, {"ACC", Mover::ACC}, {"DEC", Mover::DEC}, {"STATIC", Mover::STATIC}});
  using Type = AIHelicopter::HelicopterType;
  registry.Enum<Type>({{"LOAD", Type::LOAD},
                       {"ATTACK", Type::ATTACK},
                       {"STATIC", Type::STATIC},
                       {"MISSILE_H", Type::MISSILE_H},
                       {"MISSILE_V", Type::MISSILE_V}});
  using Intro = NewHelicopterContral::STATE_CONTRAL;
  registry.Enum<Intro>({{"LOAD", Intro::LOAD},
                        {"MOVE", Intro::MOVE},
                        {"ACC", Intro::ACC},
                        {"DEC", Intro::DEC},
                        {"STATIC", Intro::STATIC}});
  registry.Register<HelicopterContral>("HelicopterContral");
  registry.Register<AIHelicopter>("AIHelicopter");
  registry.Register<AnimationHelicopter>("AnimationHelicopter");
  registry.Register<ArrivePoint>("ArrivePoint");
  registry.Register<NewHelicopterContral>("NewHelicopterContral");
  registry.Register<AirCraftAction>("AirCraftAction");
}

// The robot boss: its body, brain, weapons and shots.
void RegisterBossTypes(engine::Registry& registry) {
  using Orient = EnemyBossUnitHandle::Orient;
  // EnemyBossUnitHandle has two enumerations with Left and Right, and only the table of
  // BossPosition adds Middle. A pair put in the wrong table would not match the enumeration type
  // named there.
  registry.Enum<Orient>({{"Left", Orient::Left}, {"Right", Orient::Right}});
  using Position = EnemyBossUnitHandle::BossPosition;
  registry.Enum<Position>({{"Left", Position::Left}, {"Middle", Position::Middle}, {"Right", Position::Right}});
  using Ball = TracePlayer::LaserBallType;
  registry.Enum<Ball>({{"Large", Ball::Large},
                       {"Small", Ball::Small},
                       {"MissileBig", Ball::MissileBig},
                       {"MissileSmall", Ball::MissileSmall}});
  using Flight = AIMissle::MissleState;
  // The spelling differs between neighbours: AIMissle and MissleState here, MissileBig and
  // BossMissileCollect nearby. Copy the names rather than retype them, since a slip inside the
  // quotes still compiles.
  registry.Enum<Flight>(
      {{"UP", Flight::UP}, {"MIDDLE", Flight::MIDDLE}, {"TRACE", Flight::TRACE}, {"DOWN", Flight::DOWN}});
  registry.Register<BossData>("BossData");
  registry.Register<AnimationBossRobot>("AnimationBossRobot");
  registry.Register<RobotBossProperty>("RobotBossProperty");
  registry.Register<ScriptUnitHandle>("ScriptUnitHandle");
  registry.Register<EnemyBossUnitHandle>("EnemyBossUnitHandle");
  registry.Register<BossAnimationAction>("BossAnimationAction");
  registry.Register<BossRobotContral>("BossRobotContral");
  registry.Register<EffectLaser>("EffectLaser");
  // BossDust.h supplies this type and the next, so one include serves two registrations.
  registry.Register<BossDustFoot>("BossDustFoot");
  registry.Register<BossDustBody>("BossDustBody");
  registry.Register<BossMissileCollect>("BossMissileCollect");
  registry.Register<AIMissle>("AIMissle");
  registry.Register<TracePlayer>("TracePlayer");
  registry.Register<TraceScript>("TraceScript");
}

// The arena encounters of the mission levels.
void RegisterEncounterTypes(engine::Registry& registry) {
  // The three encounter components bring no enumerations of their own to this helper, so the name
  // pairs are all it adds.
  registry.Register<MissileMiddleScript>("MissileMiddleScript");
  registry.Register<MissionBossScript>("MissionBossScript");
  registry.Register<MissilePlayLoop>("MissilePlayLoop");
}

}  // namespace

// The helpers above have internal linkage, so a new one takes effect only once it is called from
// here, with the same registry handed on.
void RegisterEnemiesTypes(engine::Registry& registry) {
  RegisterAIEnums(registry);
  registry.Register<AIScript>("AIScript");
  // AIEnemy::Reflect names AIScript as its base, and AIScript is already registered when this line
  // runs; keep that order when adding a type built on another.
  registry.Register<AIEnemy>("AIEnemy");
  registry.Register<AISystem>("AISystem");
  registry.Register<AIInitial>("AIInitial");
  registry.Register<EnemySystem>("EnemySystem");
  registry.Register<AIAppear>("AIAppear");
  registry.Register<AIEvent>("AIEvent");
  registry.Register<AIConfig>("AIConfig");
  RegisterRobotTypes(registry);
  RegisterSupportTypes(registry);
  RegisterAircraftTypes(registry);
  RegisterBossTypes(registry);
  RegisterEncounterTypes(registry);
}
