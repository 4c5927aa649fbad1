/*
 * Runs a boss shot from charge to end. Start works out the charge rate and queues three timed
 * steps: charge on, charge off, launch. Update grows the shot while the charge runs, bursts it
 * when its own hit points are gone, and ends it when it has flown too long. Shoot sets the
 * velocity once and, for a homing shot, hands later turns to TraceScript. Both contact handlers
 * lead to Hit, and each way out goes through End, whose m_done flag keeps a spent shot from acting
 * twice.
 */
#include "enemies/boss/projectiles/TracePlayer.h"

#include <algorithm>
#include <string>

#include "audio/AudioSystem_KRV.h"
#include "data/GameMain.h"
#include "effects/spawner/EffectSystem.h"
#include "enemies/boss/projectiles/BossOwned.h"
#include "enemies/boss/projectiles/TraceScript.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "soldier/camera/CameraContral.h"
#include "soldier/core/PropertyBase.h"
#include "soldier/projectiles/Bomb.h"
#include "soldier/script/FloatText.h"

namespace {

// The least size a charging shot is shown at, so that it has a body from its first frame.
constexpr float kLeastCharge = 0.1f;

bool IsMissile(TracePlayer::LaserBallType type) {
  return type == TracePlayer::LaserBallType::MissileBig || type == TracePlayer::LaserBallType::MissileSmall;
}

}  // namespace

void TracePlayer::Start() {
  WeaponUnitHandle::Start();
  particleSystem = GetComponent<engine::ParticleSystem>();
  // The scale set up on the object is the size at full charge. It has to be read before ShowCharge
  // first overwrites it.
  m_fullScale = transform().localScale();
  if (ShootTime > 0.0f) {
    // With the defaults, (1 - 0) / 2 gives 0.5 charge per second, so the charge is full just as
    // the second step stops it.
    deltaScale = (MaxScale - CurrentScale) / ShootTime;
  } else {
    // No charge time: charged at once, and the three steps fire on three successive frames.
    engine::Log::Info(gameObject().name() + ": charge time " + FloatText(ShootTime) + "; charged at once");
    CurrentScale = MaxScale;
    deltaScale = 0.0f;
  }
  // Each delay counts from the step before. With ShootTime 2 the charge runs from 0 to 2 s and the
  // launch comes at 4 s.
  actionList.emplace_back(0.0f, [this] { scaling = true; });
  actionList.emplace_back(ShootTime, [this] { scaling = false; });
  BeginShoot(ShootTime);
  // Shrinks the shot at once, so it isn't left at full size until its first Update.
  ShowCharge();
}

void TracePlayer::BeginShoot(float time) {
  actionList.emplace_back(time, [this] { Shoot(); });
}

void TracePlayer::Update() {
  WeaponUnitHandle::Update();
  const float dt = engine::Time::deltaTime();
  // The test comes before the addition, so the last step can pass MaxScale a little; the clamp in
  // ShowCharge keeps that from showing.
  if (scaling && CurrentScale < MaxScale) CurrentScale += deltaScale * dt;
  ShowCharge();
  // A missile shot down explodes through its Bomb; a ball has nothing else to end it.
  if (auto* property = GetComponent<PropertyBase>(); property && property->IsDead() && !GetComponent<Bomb>()) {
    Burst();
    return;
  }
  if (shot_) {
    m_flight += dt;
    if (m_flight > kMaxFlightSeconds && !m_done) End();
  }
}

void TracePlayer::ShowCharge() {
  // With MaxScale 2 and CurrentScale 0.05 the ratio 0.025 is raised to 0.1. A MaxScale of 0 or
  // less would make the division meaningless and counts as full charge.
  const float charge = MaxScale > 0.0f ? std::clamp(CurrentScale / MaxScale, kLeastCharge, 1.0f) : 1.0f;
  transform().SetLocalScale(m_fullScale * charge);
}

void TracePlayer::Shoot() {
  // Set before the checks below, so a shot that can't launch still runs its flight clock and is
  // removed by Update after kMaxFlightSeconds.
  shot_ = true;
  engine::GameObject* player = GameMain::CurrentPlayer.get();
  auto* body = GetComponent<engine::Rigidbody>();
  if (!player || !body) {
    engine::Log::Error(gameObject().name() + (body ? ": no player to shoot at" : ": no Rigidbody to fly with"));
    return;
  }
  // Aims one unit above the player's position as it is now; without homing the shot doesn't follow
  // later movement.
  const glm::vec3 direction = player->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f) - transform().position();
  const float length = glm::length(direction);
  // Dividing by the length makes the speed Vmagnitude at any distance. A shot exactly on the aim
  // point has no direction and gets zero velocity instead of a division by zero.
  body->SetVelocity(length > 0.0f ? direction / length * Vmagnitude : glm::vec3(0.0f));
  if (!traced) return;
  auto* trace = GetComponent<TraceScript>();
  if (!trace) return;
  if (UpdateAngle > 0.0f) {
    trace->SetEnabled(true);
    // UpdateAngle is a rate here, so 4 turns a second become 0.25 s between turns. The field of
    // the same name in TraceScript is an angle in degrees and isn't touched.
    trace->UpdateTime = 1.0f / UpdateAngle;
  } else {
    engine::Log::Error(gameObject().name() + ": homing at " + FloatText(UpdateAngle) +
                       " turns a second never turns; it flies straight");
  }
}

// A ball that touches a part of a body (the player's feet volume) hits the body.
void TracePlayer::OnTriggerEnter(engine::Collider& other) {
  engine::Rigidbody* body = other.attachedRigidbody();
  // The touched object is taken if it has its own PropertyBase or no rigid body; otherwise the hit
  // goes to the object that carries the body.
  Hit(other.gameObject().GetComponent<PropertyBase>() || !body ? other.gameObject() : body->gameObject());
}

void TracePlayer::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) Hit(*collision.gameObject);
}

void TracePlayer::Hit(engine::GameObject& other) {
  // One frame can bring several contacts, and only the first that ends the shot may count. Boss
  // parts are ignored before any effect plays, so the shot flies on.
  if (m_done || IsBossOwned(other)) return;
  auto* property = other.GetComponent<PropertyBase>();
  EffectSystem* effects = EffectSystem::Instance();
  AudioSystem_KRV* audio = AudioSystem_KRV::Instance();
  const glm::vec3 here = transform().position();
  switch (type) {
    case LaserBallType::Large:
      if (effects) effects->EffectBigLaserBallBomb(here);
      if (audio) audio->ExploreAudio("large");
      break;
    case LaserBallType::Small:
      if (effects) effects->EffectSmallLaserBallBomb(here);
      if (audio) audio->ExploreAudio("small");
      break;
    case LaserBallType::MissileBig:
    case LaserBallType::MissileSmall:
      // A missile hurts through its Bomb's blast, which needs the missile to outlive this frame.
      if (!GetComponent<Bomb>()) End();
      // Leaves before the damage below, so a missile takes no hit points by its touch.
      return;
  }
  if (property) {
    // The cast drops the fraction: a hurtHP of 10.9 takes 10.
    property->LostHp(static_cast<int>(hurtHP));
    // A ball that has just killed passes through the body.
    if (property->IsDead()) return;
  }
  // Reached only by a ball that ends here, so one that flies on after a kill doesn't shake the
  // camera.
  if (CameraContral* camera = GameMain::cameraContral.get()) camera->SetRandomShock(0.04f, 10.0f);
  End();
}

// Gone at the end of the frame; later contacts of the same frame find it spent.
void TracePlayer::End() {
  m_done = true;
  engine::Destroy(&gameObject());
}

// Update comes here only for a shot without a Bomb. A ball shows the same effect and sound as on a
// hit but hurts nobody; a missile just ends.
void TracePlayer::Burst() {
  if (m_done) return;
  if (!IsMissile(type)) {
    const glm::vec3 here = transform().position();
    const bool large = type == LaserBallType::Large;
    if (EffectSystem* effects = EffectSystem::Instance())
      large ? effects->EffectBigLaserBallBomb(here) : effects->EffectSmallLaserBallBomb(here);
    if (AudioSystem_KRV* audio = AudioSystem_KRV::Instance()) audio->ExploreAudio(large ? "large" : "small");
  }
  End();
}

void TracePlayer::Reflect(engine::TypeInfo<TracePlayer>& t) {
  t.Field("type", &TracePlayer::type, "Large, Small, MissileBig or MissileSmall")
      .Field("MaxScale", &TracePlayer::MaxScale, "charge reached at the end of the charge")
      .Field("CurrentScale", &TracePlayer::CurrentScale, "charge at the start; the shot's size follows it")
      .Field("Vmagnitude", &TracePlayer::Vmagnitude, "flight speed")
      .Field("ShootTime", &TracePlayer::ShootTime, "charge seconds")
      .Field("hurtHP", &TracePlayer::hurtHP, "damage on hit")
      .Field("UpdateAngle", &TracePlayer::UpdateAngle, "homing turns per second")
      .Field("traced", &TracePlayer::traced, "homing after the shot")
      .Field("m_light", &TracePlayer::m_light, "the shot's light");
}
