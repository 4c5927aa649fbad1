/*
 * Runs the boss as a loop over queued steps: the attack builders append timed entries to an
 * animation track and a move track, and when the animation track is used up a new attack is drawn
 * and built. Parameters are read while an attack is built, but targets, velocities and weapons are
 * looked up when a step runs. Each entry put on the move track has its pass queued along with it,
 * and the two counts must stay equal. Death leaves this loop for good and replaces the queued
 * steps with one long collapse.
 */
#include "enemies/boss/EnemyBossUnitHandle.h"

#include <cmath>
#include <string>

#include "data/DataCenter.h"
#include "enemies/boss/BossAnimationAction.h"
#include "enemies/boss/EffectLaser.h"
#include "enemies/boss/RobotBossProperty.h"
#include "enemies/boss/projectiles/BossMissileCollect.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "levels/mission/JumpToLoading.h"

namespace {
// Long enough that the collapsed boss never gets up again.
constexpr float kCollapseSeconds = 10000.0f;
// Seconds after the boss's death at which the level ends.
constexpr float kLevelEndDelay = 5.0f;
// Stance and shot delays of the table's attacks.
constexpr float kBallsAfter = 1.0f;
constexpr float kBallsStance = 3.0f;
constexpr float kBigBallStance = 3.0f;
constexpr float kBigMissileStance = 2.0f;
constexpr float kVolleyStance = 5.0f;
}  // namespace

void EnemyBossUnitHandle::Start() {
  ScriptUnitHandle::Start();
  propertyBase = GetComponent<PropertyBase>();
  bossData = GetComponent<BossData>();
  RandomNumbers.assign(kAttackTable.begin(), kAttackTable.end());
  SetBossLevel();
}

// The base update comes first, so a stop step it runs has already cleared the motion before
// KeepMoving could renew it. A boss without a PropertyBase counts as alive and goes on attacking.
void EnemyBossUnitHandle::Update() {
  ScriptUnitHandle::Update();
  KeepMoving();
  if (propertyBase && propertyBase->IsDead())
    UpdateDead();
  else
    UpdateSelectAction();
}

void EnemyBossUnitHandle::SetBossLevel() {
  auto* property = GetComponent<RobotBossProperty>();
  if (!property) return;
  const int character = DataCenter::State().GetCurrentCharactor();
  DataSave& save = DataCenter::Save();
  if (!save.IsCharacterUnlock(character)) {
    engine::Log::Error(gameObject().name() + ": character " + std::to_string(character) +
                       " has no saved level; the boss keeps " + std::to_string(property->MaxHP) + " hit points");
    return;
  }
  const int level = save.GetCharacterLv(character);
  const NumericalData::EnemyData* row = DataCenter::Conf().GetEnemyInfo(kBossEnemyId);
  // Levels count from 1 while the array counts from 0: level 3 reads Hp[2], and a row of ten
  // values accepts levels 1 to 10. Level 0 has to be refused here, as it would give index -1
  // below.
  if (!row || level < 1 || static_cast<size_t>(level) > row->Hp.size()) {
    engine::Log::Error(gameObject().name() + ": the enemy table has no boss hit points (row " +
                       std::to_string(kBossEnemyId) + ") for level " + std::to_string(level) + "; the boss keeps " +
                       std::to_string(property->MaxHP) + " hit points");
    return;
  }
  const int hp = row->Hp[static_cast<size_t>(level - 1)];
  property->MaxHP = hp;
  // The current hit points are set along with the maximum, so calling this during a fight would
  // also heal the boss fully.
  property->CurrentHP = hp;
}

// ---- facing and stage positions ----

void EnemyBossUnitHandle::SetCurrentOrient(Orient value) {
  SetOrient(value);
  m_orient = value;
}

void EnemyBossUnitHandle::SetOrient(Orient orient) {
  if (!bossAnimationAction) {
    engine::Log::Error(gameObject().name() + ": no bossAnimationAction to turn");
    return;
  }
  const float yaw = orient == Orient::Left ? kLeftYaw : -kLeftYaw;
  bossAnimationAction->transform().SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
  bossAnimationAction->SetOrient(orient);
}

// The fallback to the boss's own place makes the distance to the target zero, so a walk stays on
// the spot and a jump goes straight up.
glm::vec3 EnemyBossUnitHandle::CurrentPosition() const {
  const auto index = static_cast<size_t>(bossPosition);
  if (index < PositionTransforms.size() && PositionTransforms[index]) return PositionTransforms[index]->position();
  engine::Log::Error(gameObject().name() + ": no stage position " + std::to_string(index) + "; the boss stays");
  return transform().position();
}

// The target changes as a queued step, not at once. An attack can therefore queue two moves with
// different targets, and each move reads its own target when it begins.
void EnemyBossUnitHandle::SetDirPosition(BossPosition position) {
  switch (position) {
    case BossPosition::Left:
      animationList.emplace_back(0.0f, SetDirPositionLeft());
      break;
    case BossPosition::Middle:
      animationList.emplace_back(0.0f, SetDirPositionMiddle());
      break;
    case BossPosition::Right:
      animationList.emplace_back(0.0f, SetDirPositionRight());
      break;
  }
}

MonoScriptDelegate EnemyBossUnitHandle::SetDirPositionLeft() {
  return [this] {
    bossPosition = BossPosition::Left;
    engine::Log::Info("SetDirPosition");
  };
}

MonoScriptDelegate EnemyBossUnitHandle::SetDirPositionMiddle() {
  return [this] {
    bossPosition = BossPosition::Middle;
    engine::Log::Info("SetDirPositionMiddle");
  };
}

MonoScriptDelegate EnemyBossUnitHandle::SetDirPositionRight() {
  return [this] {
    bossPosition = BossPosition::Right;
    engine::Log::Info("SetDirPositionRight");
  };
}

// ---- walking and jumping ----

// The ground's friction would slow a walk down; the boss keeps its pace until the move stops,
// falling and rising as the physics has it.
void EnemyBossUnitHandle::KeepMoving() {
  if (!m_moving) return;
  if (auto* body = GetComponent<engine::Rigidbody>())
    body->SetVelocity(glm::vec3(m_moveVelocity.x, body->velocity().y, m_moveVelocity.z));
}

void EnemyBossUnitHandle::SetVelocity(glm::vec3 velocity) {
  if (auto* body = GetComponent<engine::Rigidbody>())
    body->SetVelocity(velocity);
  else
    engine::Log::Error(gameObject().name() + ": no Rigidbody to move the boss");
}

void EnemyBossUnitHandle::MoveTo() { MoveToFast(1.0f); }

// The idle pose on the animation track and the stop on the move track carry the same delay, so the
// legs come to rest together with the body.
void EnemyBossUnitHandle::MoveToFast(float scale) {
  const float seconds = MoveTime * scale;
  MovePassPlusPlus();
  animationList.emplace_back(0.0f, BeginMove());
  animationList.emplace_back(seconds, BossIdle());
  moveList.emplace_back(seconds, StopMove());
}

MonoScriptDelegate EnemyBossUnitHandle::BeginMove() {
  return [this] {
    // Worked out when the step runs, because only then are the target and the starting place of
    // this walk known. A target 3 units away with a MoveTime of 1.5 gives 2 units per second.
    const glm::vec3 velocity = (CurrentPosition() - transform().position()) / MoveTime;
    // Walking towards the side the boss faces is forward, anything else backward: facing left with
    // a positive x velocity plays WALK_BACKWARD. A zero x velocity is treated as a move to the
    // left.
    const bool forward = velocity.x > 0.0f ? m_orient == Orient::Right : m_orient == Orient::Left;
    SetPose(forward ? Pose::WALK_FORWARD : Pose::WALK_BACKWARD);
    SetVelocity(velocity);
    m_moving = true;
    m_moveVelocity = velocity;
  };
}

MonoScriptDelegate EnemyBossUnitHandle::StopMove() {
  return [this] {
    engine::Log::Info("StopMove");
    // Cleared along with the velocity; left set, it would let KeepMoving restore the old pace in
    // the next frame.
    m_moving = false;
    SetVelocity(glm::vec3(0.0f));
  };
}

void EnemyBossUnitHandle::JumpTo() {
  const float vy = bossAnimationAction ? bossAnimationAction->Velocity.y : 0.0f;
  // Set when the jump is queued but read when BeginJump runs, so two jumps queued in one attack
  // share the value. Both compute the same number as long as Velocity.y and gravity do not change
  // between them.
  tTemp = std::fabs(2.0f * vy / engine::Physics::gravity().y) - kJumpCrouch;
  MovePassPlus2();
  BossJump(tTemp);
  moveList.emplace_back(kJumpCrouch, BeginJump());
  moveList.emplace_back(tTemp, StopMove());
}

MonoScriptDelegate EnemyBossUnitHandle::BeginJump() {
  return [this] {
    engine::Log::Info("BeginJump");
    // The way is spread over the same tTemp that delays StopMove: 6 units in 1.5 seconds make 4
    // units per second. Only x and z of this value are used; the take-off speed comes from the
    // weapons' Velocity.
    const glm::vec3 d = (CurrentPosition() - transform().position()) / tTemp;
    const float vy = bossAnimationAction ? bossAnimationAction->Velocity.y : 0.0f;
    SetVelocity(glm::vec3(d.x, vy, d.z));
    m_moving = true;
    m_moveVelocity = d;
  };
}

// ---- choosing ----

BossData::MissileType EnemyBossUnitHandle::Missiles() const {
  // A boss without BossData fights with the default sets, so the attack builders need no test of
  // their own.
  return bossData ? bossData->missileType : BossData::DefaultMissileType();
}
BossData::LaserBall EnemyBossUnitHandle::Balls() const {
  return bossData ? bossData->laserBall : BossData::DefaultLaserBall();
}
BossData::LaserRay EnemyBossUnitHandle::Ray() const {
  return bossData ? bossData->laserRay : BossData::DefaultLaserRay();
}

void EnemyBossUnitHandle::UpdateSelectAction() {
  if (animationIndex < static_cast<int>(animationList.size())) return;  // the attack still plays
  if (!animationList.empty()) {
    // The builders only append, so the finished steps have to go before the next attack is added.
    // On the first frame the track is still empty and this is skipped.
    ClearScript();
    StartScript();
  }
  if (RandomNumbers.empty()) return;
  // The draw picks a place in the list, not an attack number: index 2 builds attack 15.
  RandomIndexTemp = engine::Random::Range(0, static_cast<int>(RandomNumbers.size()));
  BuildAttack(RandomNumbers[static_cast<size_t>(RandomIndexTemp)]);
}

// The parameter set must be made current before the builder is called, because shot counts, delays
// and the idle time are read from it during the build. In the other order an attack would be built
// with the numbers of the one before it. The idle pause goes last, so it follows the attack's
// poses on the track.
void EnemyBossUnitHandle::BuildAttack(int value) {
  const auto missiles = [this](const char* code) {
    if (bossData) bossData->SetCurrentMissileType(code);
  };
  const auto balls = [this](const char* code) {
    if (bossData) bossData->SetCurrentLaserBallType(code);
  };
  switch (value) {
    case 1:
      missiles("B-1");
      AttackAllMissile();
      BossIdle(Missiles().IdleTime);
      break;
    case 2:
      missiles("B-2");
      AttackTraceMissile();
      BossIdle(Missiles().IdleTime);
      break;
    case 15:
      missiles("B-15");
      AttackNormalMissile();
      BossIdle(Missiles().IdleTime);
      break;
    case 3:
      balls("B-3");
      LounchThreeLaserBall(kBallsAfter, kBallsStance);
      BossIdle(Balls().IdleTime);
      break;
    case 4:
      balls("B-4");
      LounchTraceThreeLaserBall(kBallsAfter, kBallsStance);
      BossIdle(Balls().IdleTime);
      break;
    case 6:
      balls("B-6");
      LounchLaserBall(kBigBallStance);
      BossIdle(Balls().IdleTime);
      break;
    case 16:
      balls("B-16");
      LounchTraceLaserBall(kBigBallStance);
      BossIdle(Balls().IdleTime);
      break;
    case 7:
      missiles("B-7");
      LaunchDownBigMissile(kBigMissileStance);
      BossIdle(Missiles().IdleTime);
      break;
    case 8:
      missiles("B-8");
      LaunchDownSmallMissile(kVolleyStance, Missiles().Number);
      BossIdle(Missiles().IdleTime);
      break;
    case 9:
      balls("B-9");
      LaunchLaserBalls(kVolleyStance, Balls().Number);
      BossIdle(Balls().IdleTime);
      break;
    case 5:
      LaserAttack(Ray().Time);
      BossIdle(Ray().IdleTime);
      break;
    case 11:
      SetDirPosition(BossPosition::Middle);
      JumpTo();
      SetDirPosition(BossPosition::Right);
      JumpTo();
      break;
    case 12:
      // This turn happens at once during the build, while the targets and walks after it are
      // queued; both walks therefore start with the boss already facing left.
      SetCurrentOrient(Orient::Left);
      SetDirPosition(BossPosition::Middle);
      MoveTo();
      SetDirPosition(BossPosition::Right);
      MoveTo();
      break;
    default:
      break;  // no attack: the next frame draws again
  }
}

// ---- the attacks ----

void EnemyBossUnitHandle::PrepareMissiles(bool open, bool homing) {
  if (bossAnimationAction) bossAnimationAction->traced = homing;
  if (BossMissileCollect* collector = BossMissileCollect::Instance()) {
    collector->Open = open;
    collector->ClearList();
  }
  if (bossAnimationAction) bossAnimationAction->InitialMissile();
}

void EnemyBossUnitHandle::AttackAllMissile() {
  PrepareMissiles(true, false);
  MovePassPlusPlus();
  AttackBossMissile();
  // Of the three missile attacks only this one opens the collector, so only this one queues a
  // launch for it, with the pass that belongs to that entry.
  moveList.emplace_back(GetAttackMissileTime(), LaunchMissileCollect());
}

void EnemyBossUnitHandle::AttackTraceMissile() {
  PrepareMissiles(false, true);
  AttackBossMissile();
}

void EnemyBossUnitHandle::AttackNormalMissile() {
  PrepareMissiles(false, false);
  AttackBossMissile();
}

void EnemyBossUnitHandle::LounchThreeLaserBall(float LunchTime, float sitTime) {
  // The flag outlives an attack, so a plain shot has to clear what a homing one left behind.
  if (bossAnimationAction) bossAnimationAction->traced = false;
  MovePassPlusPlus();
  BossStandFire(sitTime);
  moveList.emplace_back(LunchTime, LounchThreeLaserBall());
}

void EnemyBossUnitHandle::LounchTraceThreeLaserBall(float LunchTime, float sitTime) {
  // The plain version clears the homing flag, so it has to be called before the flag is set. The
  // shot itself is only queued at this point and still runs after the change.
  LounchThreeLaserBall(LunchTime, sitTime);
  if (bossAnimationAction) bossAnimationAction->traced = true;
}

void EnemyBossUnitHandle::LounchLaserBall(float time) {
  if (bossAnimationAction) bossAnimationAction->traced = false;
  MovePassPlusPlus();
  AttackBossLaser(time);
  moveList.emplace_back(GetLaserUpTime(), LounchBigLaserBall());
}

void EnemyBossUnitHandle::LounchTraceLaserBall(float time) {
  LounchLaserBall(time);
  if (bossAnimationAction) bossAnimationAction->traced = true;
  // The charge sound starts during the build, not with the shot; EndRunningAttack stops it by the
  // same name if the boss dies.
  gameObject().SendMessage("PlayAudio", std::string("weap_laser_l_charge"));
}

void EnemyBossUnitHandle::LaserAttack(float /*time*/) {
  const BossData::LaserRay ray = Ray();
  MovePassPlusPlus();
  MovePassPlusPlus();
  MovePassPlusPlus();
  AttackBossLaser(ray.Time);
  // Each delay counts from the step before it. With a ShootTime of 1 and a Time of 4, the beam
  // opens 1 second after the charge effect and closes 3 seconds later, so Time covers the charge
  // and the beam together.
  moveList.emplace_back(GetLaserUpTime(), OpenLaserEffect());
  moveList.emplace_back(ray.ShootTime, OpenLaser());
  moveList.emplace_back(ray.Time - ray.ShootTime, CloseLaser());
}

void EnemyBossUnitHandle::LaunchDownBigMissile(float time) { StandAndFire(time, 1, LaunchDownBigMissile()); }

void EnemyBossUnitHandle::LaunchDownSmallMissile(float time, int count) {
  StandAndFire(time, count, LaunchDownSmallMissile());
}

void EnemyBossUnitHandle::LaunchLaserBalls(float time, int count) { StandAndFire(time, count, LaunchLaserBalls()); }

// The grants stand before the stance, so the rise starts `count` frames after the build; the
// first shot leaves as the rise ends, the others `time` / `count` apart.
void EnemyBossUnitHandle::StandAndFire(float time, int count, const MonoScriptDelegate& shot) {
  // Five shots over 5 seconds leave 1 second apart, the last one 4 seconds after the first. With a
  // count of 0 the loop and its division are skipped and only the stance is queued.
  for (int i = 0; i < count; ++i) {
    MovePassPlusPlus();
    moveList.emplace_back(i == 0 ? GetStandUpTime() : time / static_cast<float>(count), shot);
  }
  BossStandFire(time);
}

// ---- weapon steps ----

MonoScriptDelegate EnemyBossUnitHandle::WeaponStep(const char* text, void (BossAnimationAction::*action)()) {
  // The weapons are looked up when the step runs, so a body that is gone by then is logged instead
  // of called. Only the pointer to the text is kept, which is why callers pass string literals.
  return [this, text, action] {
    if (text) engine::Log::Info(text);
    if (BossAnimationAction* weapons = bossAnimationAction.get())
      (weapons->*action)();
    else
      engine::Log::Error(gameObject().name() + ": no bossAnimationAction to fire");
  };
}

MonoScriptDelegate EnemyBossUnitHandle::LounchThreeLaserBall() {
  return WeaponStep("LounchThreeLaserBall", &BossAnimationAction::LounchThreeLaserBall);
}
MonoScriptDelegate EnemyBossUnitHandle::LounchBigLaserBall() {
  return WeaponStep("LounchBigLaserBall", &BossAnimationAction::LounchBigLaserBall);
}
MonoScriptDelegate EnemyBossUnitHandle::LaunchLaserBalls() {
  return WeaponStep("LounchBigLaserBall", &BossAnimationAction::LaunchLaserBalls);
}
MonoScriptDelegate EnemyBossUnitHandle::LaunchDownSmallMissile() {
  return WeaponStep("LaunchDownSmallMissile", &BossAnimationAction::LaunchDownSmallMissile);
}
MonoScriptDelegate EnemyBossUnitHandle::LaunchDownBigMissile() {
  return WeaponStep("LaunchDownBigMissile", &BossAnimationAction::LaunchDownBigMissile);
}
// The laser's own steps write their log lines.
MonoScriptDelegate EnemyBossUnitHandle::OpenLaserEffect() {
  return WeaponStep(nullptr, &BossAnimationAction::OpenLaserEffect);
}
MonoScriptDelegate EnemyBossUnitHandle::OpenLaser() { return WeaponStep(nullptr, &BossAnimationAction::OpenLaser); }
MonoScriptDelegate EnemyBossUnitHandle::CloseLaser() { return WeaponStep(nullptr, &BossAnimationAction::CloseLaser); }

MonoScriptDelegate EnemyBossUnitHandle::LaunchMissileCollect() {
  return [] {
    engine::Log::Info("OpenMissileCollect");
    if (BossMissileCollect* collector = BossMissileCollect::Instance()) collector->Launch();
  };
}

// ---- death ----

void EnemyBossUnitHandle::UpdateDead() {
  // Update comes here in every frame after death, but the ending must be set off just once.
  if (!deadOnce) return;
  StartScript();
  // The old steps are dropped before the collapse is appended; the other way round the collapse
  // would be dropped with them.
  Dispose();
  EndRunningAttack();
  BossParalysis(kCollapseSeconds);
  deadOnce = false;
  DataCenter::State().GetLevelInfo()->pass = true;
  if (auto* trigger = engine::FindObjectOfType<JumpToLoading>()) {
    // The delay is set before the trigger is activated, so it never runs with its earlier time.
    trigger->LastTime = kLevelEndDelay;
    trigger->isActive = true;
  } else {
    engine::Log::Error(gameObject().name() + ": the scene has no JumpToLoading; the level does not end");
  }
  engine::Log::Error("JumpToLoading");
}

// The dropped steps would have stopped a walk, closed the beam and ended the rumble and the
// charge sound; a dead boss does not slide on, fire on or rumble on.
void EnemyBossUnitHandle::EndRunningAttack() {
  m_moving = false;
  // The vertical speed is kept, so a boss killed in mid-jump still falls to the ground.
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(glm::vec3(0.0f, body->velocity().y, 0.0f));
  if (BossAnimationAction* weapons = bossAnimationAction.get())
    if (weapons->Laser && weapons->Laser->Open) weapons->CloseLaser();
  gameObject().SendMessage("StopAudio", std::string("Boss_shake"));
  gameObject().SendMessage("StopAudio", std::string("weap_laser_l_charge"));
}

// The references that Start looks up and the state of a running attack are not registered here;
// the listed fields are the stage setup, the facing and the link to the weapons.
void EnemyBossUnitHandle::Reflect(engine::TypeInfo<EnemyBossUnitHandle>& t) {
  t.Base<ScriptUnitHandle>()
      .Field("bossPosition", &EnemyBossUnitHandle::bossPosition, "the stage position the next walk or jump goes to")
      .Field("PositionTransforms", &EnemyBossUnitHandle::PositionTransforms,
             "the three stage positions: Left, Middle, Right")
      .Field("m_orient", &EnemyBossUnitHandle::m_orient, "the side the boss faces")
      .Field("bossAnimationAction", &EnemyBossUnitHandle::bossAnimationAction, "the weapons on the animated body")
      .Field("Vmagnitude", &EnemyBossUnitHandle::Vmagnitude, "unused")
      .Field("MoveTime", &EnemyBossUnitHandle::MoveTime, "seconds of a walk between stage positions");
}
