/*
 * Times shots, spends ammunition and hands each shot to BulletSystem. Fire recomputes the period,
 * asks for LOOP and shoots once time exceeds circle; LateUpdate advances that clock and runs the
 * refill. SetState judges a change and performs its side effects but leaves m_state alone, so a
 * caller has to store the accepted state itself.
 */
#include "soldier/weapons/BulletEmitter.h"

#include "audio/AudioSystem_KRV.h"
#include "data/DataCenter.h"
#include "data/GameMain.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "soldier/streams/QuadStream.h"
#include "soldier/weapons/ActiveTree.h"
#include "soldier/weapons/BulletSystem.h"

const char* BulletEmitter::FireAudioName(int slotOneGunId) {
  switch (slotOneGunId) {
    case 1002:
      return "Weap_smg_Uzi9_fire";
    case 1007:
      return "Weap_rifle_AK47_fire";
    default:
      return "Weap_smg_UMP_fire";
  }
}

void BulletEmitter::OnEnable() {
  if (Effect) Effect->SetActive(false);
}

void BulletEmitter::Start() {
  SetState(EmitterState::NOTHING);
  // The name also picks the ray mask in CreateRay, where "Bullet" means the player's side. It is
  // set once here, so a later change of ownerType does not move the shots to another layer.
  bulletLayerName = ownerType == OwnerType::PLAYER ? "Bullet" : "Enemybullet";
}

bool BulletEmitter::RateUsable(float rate) {
  // Guards the divisions that turn a rate into a period. NaN fails this comparison too.
  if (rate > 0.0f) return true;
  if (!reportedRate_)
    engine::Log::Error(gameObject().name() + ": BulletEmitter fire rate " + std::to_string(rate) +
                       " is not above 0; it cannot fire");
  reportedRate_ = true;
  return false;
}

void BulletEmitter::FlashOff() {
  if (Effect) SetActiveRecursively(*Effect, false);
}

bool BulletEmitter::SetState(EmitterState state) {
  // RELOAD refuses every request, so firing cannot cut a refill short; LateUpdate leaves that
  // state by writing m_state directly.
  if (state == m_state || m_state == EmitterState::RELOAD) return false;
  switch (state) {
    case EmitterState::NOTHING:
    case EmitterState::RELOAD:
      FlashOff();
      // This end value is what the LOOP branch looks for before it enables the stream again.
      if (Danke) Danke->_circle = quad_stream::kEndValue;
      break;
    case EmitterState::LOOP:
      // Entering LOOP arms the clock past one period, so this very Fire shoots.
      if (RateUsable(frequency)) {
        // Uses frequency without frequencyRate, so it replaces the period Fire has just computed,
        // for this one shot. With frequency 4 and frequencyRate 2, circle goes from 0.125 to 0.25
        // and time becomes 0.35; the next Fire brings circle back to 0.125.
        circle = 1.0f / frequency;
        time = circle + 0.1f;
      }
      if (Effect) Effect->SetActive(true);
      if (Danke && Danke->_circle == quad_stream::kEndValue) Danke->_enabled = true;
      break;
    case EmitterState::ONCE:
    case EmitterState::LAST:
      break;
  }
  return true;
}

bool BulletEmitter::Fire() {
  const float rate = frequency * frequencyRate;
  if (!RateUsable(rate)) return false;
  circle = 1.0f / rate;
  if (SetState(EmitterState::LOOP)) m_state = EmitterState::LOOP;
  // Has to follow the state change, which may have just armed time. During a refill it also holds
  // fire: an empty magazine fails the second test, and a manual reload leaves time at 0, failing
  // the first.
  if (time <= circle || currentAmmo <= 0) return false;
  time = 0.0f;
  --currentAmmo;

  BulletSystem* factory = BulletSystem::Instance();
  if (!factory) return false;
  const glm::vec3 position = transform().position();
  const glm::vec3 forward = transform().forward();
  switch (bulletType) {
    case BulletType::BULLET:
      factory->CreateBullet(position, forward, transform().rotation(), bulletLayerName, DamageDown, DamageUp,
                            BulletSpeed);
      break;
    case BulletType::RPG:
      factory->CreateRPG(position, forward, transform().rotation(), bulletLayerName, DamageDown, DamageUp,
                         BulletSpeed * BulletSpeedRate);
      break;
    case BulletType::RAY:
      // AttackBonus scales both bounds before the draw, and the casts drop fractions: 10 and 20
      // with a bonus of 1.25 become 12 and 25.
      EmitDistance = factory->CreateRay(
          position, forward, bulletLayerName, static_cast<int>(static_cast<float>(DamageDown) * AttackBonus),
          static_cast<int>(static_cast<float>(DamageUp) * AttackBonus), SpecialAttackRate);
      break;
  }
  // The root is compared because the muzzle sits below the player's object; guns under another
  // root stay silent here.
  if (engine::GameObject* player = GameMain::CurrentPlayer.get())
    if (&transform().root().gameObject() == player) PlayFireSound();
  if (Effect) SetActiveRecursively(*Effect, true);
  return true;
}

void BulletEmitter::PlayFireSound() {
  if (AudioSystem_KRV* relay = AudioSystem_KRV::Instance())
    relay->PlayAudio_KRV(FireAudioName(DataCenter::Save().GetWeapon01ID()));
}

void BulletEmitter::UnFire() {
  firstShoot = true;
  if (Effect && Effect->activeSelf()) FlashOff();
}

void BulletEmitter::reload() {
  if (currentAmmo >= maxAmmo) return;
  // LateUpdate does not advance time while the delay runs, so after the refill a full fire period
  // still has to pass before the next shot.
  time = 0.0f;
  m_state = EmitterState::RELOAD;
  lateFrame = kRefillDelay;
}

bool BulletEmitter::Knife(glm::vec3 Position, glm::vec3 Forward) {
  if (BulletSystem* factory = BulletSystem::Instance())
    factory->Knife(Position, Forward, DamageDown, DamageUp, kKnifeRange);
  return true;
}

void BulletEmitter::LateUpdate() {
  const float dt = engine::Time::deltaTime();
  // The frame that uses up the delay also returns, so the refill comes one LateUpdate later. With
  // frames of 0.25 s, two spend the 0.5 s and the third fills the magazine.
  if (lateFrame > 0.0f) {
    lateFrame -= dt;
    return;
  }
  time += dt;
  if (m_state == EmitterState::RELOAD) {
    currentAmmo = maxAmmo;
    m_state = EmitterState::LOOP;
  } else if (m_state == EmitterState::LOOP && currentAmmo <= 0) {
    // An empty magazine starts its own refill here, with no call to reload.
    time = 0.0f;
    m_state = EmitterState::RELOAD;
    lateFrame = kRefillDelay;
  }
}

void BulletEmitter::Reflect(engine::TypeInfo<BulletEmitter>& t) {
  t.Field("frequency", &BulletEmitter::frequency, "shots per second")
      .Field("frequencyRate", &BulletEmitter::frequencyRate, "multiplier of frequency")
      .Field("circle", &BulletEmitter::circle, "current fire period, seconds")
      .Field("time", &BulletEmitter::time, "seconds since the last shot")
      .Field("Effect", &BulletEmitter::Effect, "the muzzle flash; may be absent")
      .Field("Danke", &BulletEmitter::Danke, "the gun particle stream; may be absent")
      .Field("currentAmmo", &BulletEmitter::currentAmmo, "cartridges left")
      .Field("maxAmmo", &BulletEmitter::maxAmmo, "magazine size")
      .Field("reloadTime", &BulletEmitter::reloadTime, "from the weapon data; the refill delay is fixed")
      .Field("EmitDistance", &BulletEmitter::EmitDistance, "distance to what the last ray hit, 0 for none")
      .Field("BulletSpeed", &BulletEmitter::BulletSpeed, "launch speed, units per second")
      .Field("BulletSpeedRate", &BulletEmitter::BulletSpeedRate, "multiplier of the rocket speed")
      .Field("AttackBonus", &BulletEmitter::AttackBonus, "multiplier of ray damage")
      .Field("DamageUp", &BulletEmitter::DamageUp, "upper damage bound (excluded)")
      .Field("DamageDown", &BulletEmitter::DamageDown, "lower damage bound; draws start one below")
      .Field("SpecialAttackRate", &BulletEmitter::SpecialAttackRate, "chance 0..1 that a ray hit deals double")
      .Field("bulletType", &BulletEmitter::bulletType, "BULLET, RPG or RAY")
      .Field("ownerType", &BulletEmitter::ownerType, "PLAYER or ENEMY")
      .Field("m_state", &BulletEmitter::m_state, "firing state")
      .Field("lateFrame", &BulletEmitter::lateFrame, "seconds left of the refill delay")
      .Field("firstShoot", &BulletEmitter::firstShoot, "unused");
}
