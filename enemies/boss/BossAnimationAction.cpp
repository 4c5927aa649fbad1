/*
 * Fires the boss's weapons when the timeline or a clip event calls in. Most shots follow one path:
 * find the emitter, copy the current values from BossData, have BulletSystem build the projectile,
 * and add a flash through EffectSystem. Cannon missiles differ in that they are instantiated from
 * a prefab and numbered by FlyTime, which also picks the cannon. Missiles are marked with their
 * shooter right after creation. Absent factories, effects, audio or camera are skipped, so the
 * remaining steps of a call still run.
 */
#include "enemies/boss/BossAnimationAction.h"

#include <cmath>
#include <string>

#include "audio/AudioSystem_KRV.h"
#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "enemies/boss/BossDust.h"
#include "enemies/boss/EffectLaser.h"
#include "enemies/boss/projectiles/AIMissle.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/projectiles/Bomb.h"
#include "soldier/script/FloatText.h"
#include "soldier/weapons/BulletSystem.h"

namespace {

constexpr const char* kLaserSound = "weap_laser_s_launch";
const glm::quat kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);

void Shake() {
  if (CameraContral* camera = GameMain::cameraContral.get()) camera->SetRandomShock(0.04f, 10.0f);
}

}  // namespace

// Looks only at the direct parent. If that has no BossData, the shots use the default sets.
void BossAnimationAction::Start() {
  if (engine::Transform* parent = transform().parent()) bossData = parent->gameObject().GetComponent<BossData>();
}

// Asked at each shot and returned by value, so a change of set takes effect with the next missile
// and does not alter numbers already read.
BossData::MissileType BossAnimationAction::Missiles() {
  return bossData ? bossData->missileType : BossData::DefaultMissileType();
}

BossData::LaserBall BossAnimationAction::Balls() {
  return bossData ? bossData->laserBall : BossData::DefaultLaserBall();
}

// On false the position is left unset, so the caller must return before using it.
bool BossAnimationAction::EmitterAt(const engine::Ref<engine::Transform>& emitter, const char* name,
                                    glm::vec3& position) const {
  if (!emitter) {
    engine::Log::Error(gameObject().name() + ": no " + name + "; the shot is left out");
    return false;
  }
  position = emitter->position();
  return true;
}

// They leave from inside the boss's hull and fly in salvos.
void BossAnimationAction::FiredByBoss(engine::GameObject& missile) const {
  // Without a BOSS reference the topmost object of this hierarchy counts as the shooter. An object
  // without a Bomb is left unmarked.
  if (auto* bomb = missile.GetComponent<Bomb>()) bomb->shooter = BOSS ? BOSS : &transform().root().gameObject();
}

void BossAnimationAction::LaunchMissile() {
  // FlyTime counts whole shots: 0 gives remainder 0 and the right cannon, 1 gives 1 and the left,
  // 2 gives 0 and the right again.
  const bool left = std::fmod(FlyTime, 2.0f) >= 1.0f;
  glm::vec3 at;
  // Leaving here, or below for want of a prefab, does not advance the count, so the same cannon is
  // tried next time.
  if (!EmitterAt(left ? LeftCannonT : RightCannonT, left ? "LeftCannonT" : "RightCannonT", at)) return;
  if (!PrefabMissile) {
    engine::Log::Error(gameObject().name() + ": no PrefabMissile; the missile is left out");
    return;
  }
  if (engine::GameObject* go = engine::Instantiate(PrefabMissile, at, kNoTurn)) {
    if (auto* missile = go->GetComponent<AIMissle>()) {
      // The missile receives its number before the count goes up: the first of a salvo gets 0, the
      // second 1.
      missile->FlyTime = FlyTime;
      missile->traced = traced;
    }
    FiredByBoss(*go);
  }
  FlyTime += 1.0f;
  if (EffectSystem* effects = EffectSystem::Instance())
    effects->EffectRPGFire(nullptr, at + glm::vec3(0.0f, 1.0f, 0.0f), engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
}

void BossAnimationAction::JumpUp() {
  if (!BOSS) return;
  // Replaces the whole velocity, so any sideways motion the body had stops at take-off.
  if (auto* body = BOSS->GetComponent<engine::Rigidbody>()) body->SetVelocity(glm::vec3(0.0f, Velocity.y, 0.0f));
}

void BossAnimationAction::OpenLaserEffect() {
  engine::Log::Info("OpenLaser");
  if (Laser) Laser->OpenEffect();
}

// The sound starts even without a Laser. Pair this with CloseLaser, which stops the sound by the
// same name and clears both flags set here.
void BossAnimationAction::OpenLaser() {
  engine::Log::Info("OpenLaser");
  if (Laser) {
    Laser->SetEnabled(true);
    Laser->Open = true;
  }
  if (AudioSystem_KRV* audio = AudioSystem_KRV::Instance()) audio->PlayAudio_KRV(kLaserSound);
}

void BossAnimationAction::CloseLaser() {
  engine::Log::Info("CloseLaser");
  if (Laser) {
    Laser->SetEnabled(false);
    Laser->Open = false;
  }
  if (AudioSystem_KRV* audio = AudioSystem_KRV::Instance()) audio->StopAudio_KRV(kLaserSound);
}

void BossAnimationAction::LounchThreeLaserBall() {
  glm::vec3 at;
  if (!EmitterAt(EmitPosition, "EmitPosition", at)) return;
  BulletSystem* factory = BulletSystem::Instance();
  EffectSystem* effects = EffectSystem::Instance();
  // Read once before the loop so that all three balls share the same speed, attack and turning
  // values.
  const BossData::LaserBall set = Balls();
  // Stacked 0.3 apart, charging 1, 1.8 and 2.6 s: they leave one after another.
  for (int i = 0; i < 3; ++i) {
    // The heights are 0, 0.3 and 0.6 above the emitter; the light effect uses the same point as
    // its ball.
    const glm::vec3 q = at + glm::vec3(0.0f, 0.3f * static_cast<float>(i), 0.0f);
    if (factory)
      factory->CreateSmallLaser(q, kNoTurn, "Enemybullet", 0.8f * static_cast<float>(i) + 1.0f, traced, set.Speed,
                                static_cast<float>(set.Attack), set.UpdateAngle);
    if (effects) effects->EffectSmallLaserBallLight(q);
  }
}

// The charging sound gives way to the launch sound before the emitter is looked up, so the sounds
// change even when the ball itself is left out.
void BossAnimationAction::LounchBigLaserBall() {
  gameObject().SendMessage("StopAudio", std::string("weap_laser_l_charge"));
  gameObject().SendMessage("PlayAudio", std::string("weap_laser_l_launch"));
  const BossData::LaserBall set = Balls();
  engine::Log::Error(FloatText(set.ShootTime));
  glm::vec3 at;
  if (!EmitterAt(EmitPosition2, "EmitPosition2", at)) return;
  // On "Robot" the player's shots reach it, and it has hit points.
  if (BulletSystem* factory = BulletSystem::Instance())
    factory->CreateBigLaser(at, kNoTurn, "Robot", set.ShootTime, traced, set.Speed, static_cast<float>(set.Attack),
                            set.UpdateAngle, set.HP);
  if (EffectSystem* effects = EffectSystem::Instance()) effects->EffectBigLaserBallLight(at);
}

// One ball per call, so a volley takes repeated calls. It has no charging delay, and the fixed
// false keeps it from homing even while traced is set.
void BossAnimationAction::LaunchLaserBalls() {
  gameObject().SendMessage("PlayAudio", std::string(kLaserSound));
  glm::vec3 at;
  if (!EmitterAt(EmitPosition3, "EmitPosition3", at)) return;
  const BossData::LaserBall set = Balls();
  if (BulletSystem* factory = BulletSystem::Instance())
    factory->CreateSmallLaser(at, kNoTurn, "Enemybullet", 0.0f, false, set.Speed, static_cast<float>(set.Attack),
                              set.UpdateAngle);
}

// Uses the current missile set, so the set must be chosen before the call. The factory may return
// null, and then there is nothing to mark.
void BossAnimationAction::LaunchDownSmallMissile() {
  glm::vec3 at;
  if (!EmitterAt(EmitPosition3, "EmitPosition3", at)) return;
  const BossData::MissileType set = Missiles();
  if (BulletSystem* factory = BulletSystem::Instance())
    if (engine::GameObject* missile =
            factory->CreateSmallMissile(at, kNoTurn, "Robot", 0.0f, set.Speed, set.Attack, set.HP))
      FiredByBoss(*missile);
}

// Same steps and same missile set as the small one; only the factory method differs, so changes to
// the marking belong in both.
void BossAnimationAction::LaunchDownBigMissile() {
  glm::vec3 at;
  if (!EmitterAt(EmitPosition3, "EmitPosition3", at)) return;
  const BossData::MissileType set = Missiles();
  if (BulletSystem* factory = BulletSystem::Instance())
    if (engine::GameObject* missile =
            factory->CreateBigMissile(at, kNoTurn, "Robot", 0.0f, set.Speed, set.Attack, set.HP))
      FiredByBoss(*missile);
}

// Reacts to every collision, whatever was hit. The dust point lies one unit below the body's
// position.
void BossAnimationAction::OnCollisionEnter(const engine::Collision&) {
  engine::Log::Info(kBodyDustText);
  RaiseBossDust(*this, DustParticleSystem, &EffectSystem::EffectBossBodyDust,
                transform().position() + glm::vec3(0.0f, -1.0f, 0.0f));
  Shake();
}

void BossAnimationAction::SetOrient(EnemyBossUnitHandle::Orient orient) {
  if (Laser) Laser->SetOrient(orient);
}

// The two messages are looked up by their text, so these strings must match the names the clip
// events send.
void BossAnimationAction::Reflect(engine::TypeInfo<BossAnimationAction>& t) {
  t.Field("BOSS", &BossAnimationAction::BOSS, "the boss root, whose rigid body the jump pushes")
      .Field("LeftCannonT", &BossAnimationAction::LeftCannonT, "left shoulder cannon")
      .Field("RightCannonT", &BossAnimationAction::RightCannonT, "right shoulder cannon")
      .Field("EmitPosition", &BossAnimationAction::EmitPosition, "emitter of the three-ball burst")
      .Field("EmitPosition2", &BossAnimationAction::EmitPosition2, "emitter of the big laser ball")
      .Field("EmitPosition3", &BossAnimationAction::EmitPosition3, "emitter of the volley and the head's missiles")
      .Field("PrefabMissile", &BossAnimationAction::PrefabMissile, "the cannon missile template (AIMissle)")
      .Field("Velocity", &BossAnimationAction::Velocity, "its y is the jump's take-off speed")
      .Field("Laser", &BossAnimationAction::Laser, "the laser ray")
      .Field("traced", &BossAnimationAction::traced, "the next cannon missiles and laser balls home in")
      .Message("LaunchMissile", &BossAnimationAction::LaunchMissile)
      .Message("JumpUp", &BossAnimationAction::JumpUp);
}
